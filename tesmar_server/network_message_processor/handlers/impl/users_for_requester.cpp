/*
 * Strips a list of users down to what one requester may receive, working on its own by-value copy
 * of the list.
 */
#include "handlers/impl/users_for_requester.h"

#include "records/user_list_util.h"
#include "users/can_see_other_users_properties_personal_details_permission_watcher.h"

namespace network_message_processor_impl {

UserSet usersForRequester(Engine *engine, qint64 requesterId, QList<User> users)
{
    UserListUtil::clearPasswordHashes(users);
    const bool mayDetailsBeSeen =
        CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher(requesterId, engine, nullptr)
            .permission()
            .isGranted();
    // The requester's own details stay even without the permission.
    if (!mayDetailsBeSeen)
        UserListUtil::removePersonalDetailsExcept(users, {requesterId});
    return UserSet(users);
}

} // namespace network_message_processor_impl

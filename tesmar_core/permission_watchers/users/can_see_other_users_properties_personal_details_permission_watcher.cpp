#include "users/can_see_other_users_properties_personal_details_permission_watcher.h"

#include "effective_permissions.h"

Permission
CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher::decide(const PermissionWatcher &watcher)
{
    if (watcher.isRequesterActiveAdmin())
        return granted();
    return grantedWhen(effectiveGlobalPermissions(watcher.requesterUserId(), watcher.engine())
                           .canSeeOtherUsersPropertiesPersonalDetails());
}

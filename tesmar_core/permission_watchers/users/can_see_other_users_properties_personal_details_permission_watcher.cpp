#include "users/can_see_other_users_properties_personal_details_permission_watcher.h"

#include "effective_permissions.h"

CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher::
    CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher(qint64 requesterUserId,
                                                               Engine *engine, QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
{
    update();
}

PermissionWatcher *
CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher::clone(QObject *parent) const
{
    return new CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher(requesterUserId(),
                                                                          engine(), parent);
}

Permission CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher::determinePermission() const
{
    if (isRequesterActiveAdmin())
        return granted();
    return grantedWhen(effectiveGlobalPermissions(requesterUserId(), engine())
                           .canSeeOtherUsersPropertiesPersonalDetails());
}

#include "users/set_user_password_permission_watcher.h"

#include "effective_permissions.h"

Permission SetUserPasswordPermissionWatcher::decide(const PermissionWatcher &watcher,
                                                    qint64 targetUserId)
{
    if (watcher.isRequesterActiveAdmin())
        return granted();
    if (targetUserId != watcher.requesterUserId())
        return denied();
    const User target = watcher.userById(targetUserId);
    if (target.isNull())
        return denied();
    if (target.properties().isUserForcedToChangeItsPassword())
        return granted();
    return grantedWhen(
        effectiveGlobalPermissions(targetUserId, watcher.engine()).canChangePassword());
}

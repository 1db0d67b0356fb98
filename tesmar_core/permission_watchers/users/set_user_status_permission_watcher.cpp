#include "users/set_user_status_permission_watcher.h"

#include "engine_error_texts.h"

Permission
SetUserStatusPermissionWatcher::decide(const PermissionWatcher &watcher, qint64 targetUserId,
                                       const QList<UserStatus> &acceptedCurrentUserStatuses,
                                       const UserStatus &newUserStatus)
{
    if (!watcher.isRequesterActiveAdmin())
        return denied();
    if (targetUserId == watcher.requesterUserId())
        return denied(QStringLiteral("You can't set user status for yourself."));
    const User target = watcher.userById(targetUserId);
    if (target.isNull())
        return denied(userNotFoundErrorText(targetUserId));
    const UserStatus currentStatus = target.status();
    if (!acceptedCurrentUserStatuses.contains(currentStatus))
        return denied(QStringLiteral("Wrong current UserStatus: ") + currentStatus.name());
    if (currentStatus.isTransitionAllowed(newUserStatus.value()))
        return granted();
    return denied(QStringLiteral("Wrong user status transition for user ") + target.displayName() +
                  QStringLiteral(": from ") + currentStatus.name() + QStringLiteral(" to ") +
                  newUserStatus.name());
}

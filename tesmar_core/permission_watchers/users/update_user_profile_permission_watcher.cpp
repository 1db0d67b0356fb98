#include "users/update_user_profile_permission_watcher.h"

#include "engine_error_texts.h"

Permission UpdateUserProfilePermissionWatcher::decide(const PermissionWatcher &watcher,
                                                      qint64 targetUserId)
{
    const User target = watcher.userById(targetUserId);
    if (target.isNull())
        return denied(userNotFoundErrorText(targetUserId));
    if (target.status() == UserStatus::DeletionInProgress)
        return denied(QStringLiteral("User deletion is in progress."));
    if (targetUserId == watcher.requesterUserId() || watcher.isRequesterActiveAdmin())
        return granted();
    return denied();
}

#include "users/update_user_profile_permission_watcher.h"

#include "engine_error_texts.h"

UpdateUserProfilePermissionWatcher::UpdateUserProfilePermissionWatcher(qint64 targetUserId,
                                                                       qint64 requesterUserId,
                                                                       Engine *engine,
                                                                       QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_targetUserId(targetUserId)
{
    update();
}

PermissionWatcher *UpdateUserProfilePermissionWatcher::clone(QObject *parent) const
{
    return new UpdateUserProfilePermissionWatcher(m_targetUserId, requesterUserId(), engine(),
                                                  parent);
}

Permission UpdateUserProfilePermissionWatcher::determinePermission() const
{
    const User target = userById(m_targetUserId);
    if (target.isNull())
        return denied(userNotFoundErrorText(m_targetUserId));
    if (target.status() == UserStatus::DeletionInProgress)
        return denied(QStringLiteral("User deletion is in progress."));
    if (m_targetUserId == requesterUserId() || isRequesterActiveAdmin())
        return granted();
    return denied();
}

#include "users/set_user_status_permission_watcher.h"

#include "engine_error_texts.h"

SetUserStatusPermissionWatcher::SetUserStatusPermissionWatcher(
    qint64 targetUserId, const QList<UserStatus> &acceptedCurrentUserStatuses,
    const UserStatus &newUserStatus, qint64 requesterUserId, Engine *engine, QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_targetUserId(targetUserId)
    , m_acceptedCurrentUserStatuses(acceptedCurrentUserStatuses)
    , m_newUserStatus(newUserStatus)
{
    update();
}

PermissionWatcher *SetUserStatusPermissionWatcher::clone(QObject *parent) const
{
    return new SetUserStatusPermissionWatcher(m_targetUserId, m_acceptedCurrentUserStatuses,
                                              m_newUserStatus, requesterUserId(), engine(), parent);
}

Permission SetUserStatusPermissionWatcher::determinePermission() const
{
    if (!isRequesterActiveAdmin())
        return denied();
    if (m_targetUserId == requesterUserId())
        return denied(QStringLiteral("You can't set user status for yourself."));
    const User target = userById(m_targetUserId);
    if (target.isNull())
        return denied(userNotFoundErrorText(m_targetUserId));
    const UserStatus currentStatus = target.status();
    if (!m_acceptedCurrentUserStatuses.contains(currentStatus))
        return denied(QStringLiteral("Wrong current UserStatus: ") + currentStatus.name());
    if (currentStatus.isTransitionAllowed(m_newUserStatus.value()))
        return granted();
    return denied(QStringLiteral("Wrong user status transition for user ") + target.displayName() +
                  QStringLiteral(": from ") + currentStatus.name() + QStringLiteral(" to ") +
                  m_newUserStatus.name());
}

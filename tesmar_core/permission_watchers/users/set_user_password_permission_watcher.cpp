#include "users/set_user_password_permission_watcher.h"

#include "effective_permissions.h"

SetUserPasswordPermissionWatcher::SetUserPasswordPermissionWatcher(qint64 targetUserId,
                                                                   qint64 requesterUserId,
                                                                   Engine *engine, QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_targetUserId(targetUserId)
{
    update();
}

PermissionWatcher *SetUserPasswordPermissionWatcher::clone(QObject *parent) const
{
    return new SetUserPasswordPermissionWatcher(m_targetUserId, requesterUserId(), engine(),
                                                parent);
}

Permission SetUserPasswordPermissionWatcher::determinePermission() const
{
    if (isRequesterActiveAdmin())
        return granted();
    if (m_targetUserId != requesterUserId())
        return denied();
    const User target = userById(m_targetUserId);
    if (target.isNull())
        return denied();
    if (target.properties().isUserForcedToChangeItsPassword())
        return granted();
    return grantedWhen(effectiveGlobalPermissions(m_targetUserId, engine()).canChangePassword());
}

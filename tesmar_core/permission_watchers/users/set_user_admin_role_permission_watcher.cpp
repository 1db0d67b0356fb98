#include "users/set_user_admin_role_permission_watcher.h"

#include "engine_error_texts.h"

SetUserAdminRolePermissionWatcher::SetUserAdminRolePermissionWatcher(qint64 targetUserId,
                                                                     qint64 requesterUserId,
                                                                     bool isAdmin, Engine *engine,
                                                                     QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_targetUserId(targetUserId)
    , m_isAdmin(isAdmin)
{
    update();
}

PermissionWatcher *SetUserAdminRolePermissionWatcher::clone(QObject *parent) const
{
    return new SetUserAdminRolePermissionWatcher(m_targetUserId, requesterUserId(), m_isAdmin,
                                                 engine(), parent);
}

Permission SetUserAdminRolePermissionWatcher::determinePermission() const
{
    if (!isRequesterActiveAdmin())
        return denied();
    if (m_targetUserId == requesterUserId())
        return denied(QStringLiteral("You can't enable or disable the admin role for yourself."));
    const User target = userById(m_targetUserId);
    if (target.isNull())
        return denied(userNotFoundErrorText(m_targetUserId));
    if (target.isAdmin() == m_isAdmin)
        return denied(QStringLiteral("The user already is ") +
                      (m_isAdmin ? QString() : QStringLiteral("not")) + QStringLiteral(" admin"));
    return granted();
}

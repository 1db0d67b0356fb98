#include "users/set_user_admin_role_permission_watcher.h"

#include "engine_error_texts.h"

SetUserAdminRolePermissionWatcher::SetUserAdminRolePermissionWatcher(qint64 targetUserId,
                                                                     qint64 requesterUserId,
                                                                     bool isAdmin, Engine *engine,
                                                                     QObject *parent)
    : SetUserAdminRolePermissionWatcher(targetUserId, isAdmin, requesterUserId, engine, parent)
{
}

SetUserAdminRolePermissionWatcher::SetUserAdminRolePermissionWatcher(
    qint64 targetUserId, bool isAdmin, qint64 requesterUserId, Engine *engine, QObject *parent)
    : TargetedPermissionWatcher(targetUserId, isAdmin, requesterUserId, engine, parent)
{
}

Permission SetUserAdminRolePermissionWatcher::decide(const PermissionWatcher &watcher,
                                                     qint64 targetUserId, bool isAdmin)
{
    if (!watcher.isRequesterActiveAdmin())
        return denied();
    if (targetUserId == watcher.requesterUserId())
        return denied(QStringLiteral("You can't enable or disable the admin role for yourself."));
    const User target = watcher.userById(targetUserId);
    if (target.isNull())
        return denied(userNotFoundErrorText(targetUserId));
    if (target.isAdmin() == isAdmin)
        return denied(QStringLiteral("The user already is ") +
                      (isAdmin ? QString() : QStringLiteral("not")) + QStringLiteral(" admin"));
    return granted();
}

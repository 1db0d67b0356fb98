#pragma once

#include "targeted_permission_watcher.h"

// Giving another user the administrator role or taking it away, for active administrators.
class SetUserAdminRolePermissionWatcher
    : public TargetedPermissionWatcher<SetUserAdminRolePermissionWatcher, qint64, bool>
{
    Q_OBJECT

public:
    SetUserAdminRolePermissionWatcher(qint64 targetUserId, qint64 requesterUserId, bool isAdmin,
                                      Engine *engine, QObject *parent);

    static Permission decide(const PermissionWatcher &watcher, qint64 targetUserId, bool isAdmin);

private:
    friend TargetedPermissionWatcher;

    // The targets first, as clone passes them.
    SetUserAdminRolePermissionWatcher(qint64 targetUserId, bool isAdmin, qint64 requesterUserId,
                                      Engine *engine, QObject *parent);
};

#pragma once

#include "permission_watcher.h"

// Giving another user the administrator role or taking it away, for active administrators.
class SetUserAdminRolePermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    SetUserAdminRolePermissionWatcher(qint64 targetUserId, qint64 requesterUserId, bool isAdmin,
                                      Engine *engine, QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_targetUserId;
    const bool m_isAdmin;
};

#pragma once

#include "permission_watcher.h"

// Renewing a user's web API access token: one's own by the global permissions, anybody's for
// active administrators.
class CanRenewWebApiAccessTokenPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    CanRenewWebApiAccessTokenPermissionWatcher(qint64 targetUserId, qint64 requesterUserId,
                                               Engine *engine, QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_targetUserId;
};

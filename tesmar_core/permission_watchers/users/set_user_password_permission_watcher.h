#pragma once

#include "permission_watcher.h"

// Setting a user's password: any user's for active administrators, else one's own when it must
// change or the global permissions let it change.
class SetUserPasswordPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    SetUserPasswordPermissionWatcher(qint64 targetUserId, qint64 requesterUserId, Engine *engine,
                                     QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_targetUserId;
};

#pragma once

#include "permission_watcher.h"

// Watching the intercom video of a room.
class IntercomWatchVideoPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    IntercomWatchVideoPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine *engine,
                                        QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_roomId;
};

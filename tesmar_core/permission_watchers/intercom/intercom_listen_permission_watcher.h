#pragma once

#include "permission_watcher.h"

// Listening to the intercom of a room.
class IntercomListenPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    IntercomListenPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine *engine,
                                    QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_roomId;
};

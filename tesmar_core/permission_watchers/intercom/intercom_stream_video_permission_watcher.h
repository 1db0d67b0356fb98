#pragma once

#include "permission_watcher.h"

// Streaming video to the intercom of a room.
class IntercomStreamVideoPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    IntercomStreamVideoPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine *engine,
                                         QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_roomId;
};

#pragma once

#include "permission_watcher.h"

// Deleting a room or clearing its history: any member of a private room, the moderators of a
// public one, active administrators.
class DeleteRoomPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    DeleteRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine *engine,
                                QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_roomId;
};

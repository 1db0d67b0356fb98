#pragma once

#include "permission_watcher.h"

// Leaving a public room by oneself: where the room allows it, its moderators and active
// administrators.
class CanUserSelfRemoveFromRoomPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    CanUserSelfRemoveFromRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId,
                                               Engine *engine, QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_roomId;
};

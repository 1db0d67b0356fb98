#pragma once

#include "permission_watcher.h"

// Joining a public room by oneself: where the room allows it, and active administrators.
class CanUserSelfAddToRoomPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    CanUserSelfAddToRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine *engine,
                                          QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_roomId;
};

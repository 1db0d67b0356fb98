#pragma once

#include "rooms/create_public_room_permission_watcher.h"

// Creating a public room like one the requester is a member of.
class ClonePublicRoomPermissionWatcher : public CreatePublicRoomPermissionWatcher
{
    Q_OBJECT

public:
    ClonePublicRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine *engine,
                                     QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_roomId;
};

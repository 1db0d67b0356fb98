#pragma once

#include "targeted_permission_watcher.h"

// Joining a public room by oneself: where the room allows it, and active administrators.
class CanUserSelfAddToRoomPermissionWatcher
    : public TargetedPermissionWatcher<CanUserSelfAddToRoomPermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 roomId);
    // Room lookup and a public room, the room in *room; joining and leaving by oneself share it.
    static std::optional<Permission> checkPublicRoom(const PermissionWatcher &watcher,
                                                     qint64 roomId, Room *room);
};

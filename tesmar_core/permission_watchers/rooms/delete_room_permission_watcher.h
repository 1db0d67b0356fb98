#pragma once

#include "targeted_permission_watcher.h"

// Deleting a room or clearing its history: any member of a private room, the moderators of a
// public one, active administrators.
class DeleteRoomPermissionWatcher
    : public TargetedPermissionWatcher<DeleteRoomPermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 roomId);
};

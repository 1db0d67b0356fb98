#pragma once

#include "targeted_permission_watcher.h"

// Leaving a public room by oneself: where the room allows it, its moderators and active
// administrators.
class CanUserSelfRemoveFromRoomPermissionWatcher
    : public TargetedPermissionWatcher<CanUserSelfRemoveFromRoomPermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 roomId);
};

#pragma once

#include "room_permission_state_watcher.h"

// Nudging in a room.
class CanSendNudgePermissionWatcher
    : public RoomPermissionStateWatcher<CanSendNudgePermissionWatcher,
                                        RoomPermissions::CanSendNudge>
{
    Q_OBJECT

public:
    using RoomPermissionStateWatcher::RoomPermissionStateWatcher;
};

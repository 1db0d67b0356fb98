#pragma once

#include "room_permission_state_watcher.h"

// Sharing the screen in a room.
class ShareScreenPermissionWatcher
    : public RoomPermissionStateWatcher<ShareScreenPermissionWatcher,
                                        RoomPermissions::CanShareScreen>
{
    Q_OBJECT

public:
    using RoomPermissionStateWatcher::RoomPermissionStateWatcher;
};

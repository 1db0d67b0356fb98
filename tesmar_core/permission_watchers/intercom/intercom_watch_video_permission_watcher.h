#pragma once

#include "room_permission_state_watcher.h"

// Watching the intercom video of a room.
class IntercomWatchVideoPermissionWatcher
    : public RoomPermissionStateWatcher<IntercomWatchVideoPermissionWatcher,
                                        RoomPermissions::CanIntercomWatchVideo>
{
    Q_OBJECT

public:
    using RoomPermissionStateWatcher::RoomPermissionStateWatcher;
};

#pragma once

#include "room_permission_state_watcher.h"

// Streaming video to the intercom of a room.
class IntercomStreamVideoPermissionWatcher
    : public RoomPermissionStateWatcher<IntercomStreamVideoPermissionWatcher,
                                        RoomPermissions::CanIntercomStreamVideo>
{
    Q_OBJECT

public:
    using RoomPermissionStateWatcher::RoomPermissionStateWatcher;
};

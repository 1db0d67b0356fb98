#pragma once

#include "room_permission_state_watcher.h"

// Listening to the intercom of a room.
class IntercomListenPermissionWatcher
    : public RoomPermissionStateWatcher<IntercomListenPermissionWatcher,
                                        RoomPermissions::CanIntercomListen>
{
    Q_OBJECT

public:
    using RoomPermissionStateWatcher::RoomPermissionStateWatcher;
};

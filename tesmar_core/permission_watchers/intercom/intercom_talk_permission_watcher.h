#pragma once

#include "room_permission_state_watcher.h"

// Talking over the intercom of a room.
class IntercomTalkPermissionWatcher
    : public RoomPermissionStateWatcher<IntercomTalkPermissionWatcher,
                                        RoomPermissions::CanIntercomTalk>
{
    Q_OBJECT

public:
    using RoomPermissionStateWatcher::RoomPermissionStateWatcher;
};

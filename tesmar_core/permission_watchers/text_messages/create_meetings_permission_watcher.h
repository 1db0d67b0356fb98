#pragma once

#include "text_messages/main_thread_creation_permission_watcher.h"

// Creating meetings in the main thread of a room.
class CreateMeetingsPermissionWatcher
    : public MainThreadCreationPermissionWatcher<CreateMeetingsPermissionWatcher,
                                                 RoomPermissions::CanCreateMeetings>
{
    Q_OBJECT

public:
    using MainThreadCreationPermissionWatcher::MainThreadCreationPermissionWatcher;
};

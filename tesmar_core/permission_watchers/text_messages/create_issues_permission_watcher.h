#pragma once

#include "text_messages/main_thread_creation_permission_watcher.h"

// Creating issues in the main thread of a room.
class CreateIssuesPermissionWatcher
    : public MainThreadCreationPermissionWatcher<CreateIssuesPermissionWatcher,
                                                 RoomPermissions::CanCreateIssues>
{
    Q_OBJECT

public:
    using MainThreadCreationPermissionWatcher::MainThreadCreationPermissionWatcher;
};

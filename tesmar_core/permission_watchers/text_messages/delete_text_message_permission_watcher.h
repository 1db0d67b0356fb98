#pragma once

#include "targeted_permission_watcher.h"

// Deleting a message: its author by the room permissions, the room's moderators, active
// administrators.
class DeleteTextMessagePermissionWatcher
    : public TargetedPermissionWatcher<DeleteTextMessagePermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 textMessageId);
};

#pragma once

#include "targeted_permission_watcher.h"

// Creating a private room with another user (-1: no one named yet), unless the two share one.
class CreatePrivateRoomPermissionWatcher
    : public TargetedPermissionWatcher<CreatePrivateRoomPermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 otherUserId);
};

#pragma once

#include "targeted_permission_watcher.h"

// Creating a public room like one the requester is a member of.
class ClonePublicRoomPermissionWatcher
    : public TargetedPermissionWatcher<ClonePublicRoomPermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 roomId);
};

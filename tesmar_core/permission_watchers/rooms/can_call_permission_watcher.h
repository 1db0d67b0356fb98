#pragma once

#include "targeted_permission_watcher.h"

// Calling in a room: the caller listens and talks there, and in a private room every other member
// does too.
class CanCallPermissionWatcher : public TargetedPermissionWatcher<CanCallPermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 roomId);
};

#pragma once

#include "targeted_permission_watcher.h"

// Moderating a public room: its moderators and its members who are active administrators.
class ModeratePublicRoomPermissionWatcher
    : public TargetedPermissionWatcher<ModeratePublicRoomPermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 roomId);
};

#pragma once

#include "targeted_permission_watcher.h"

// Removing a member from a public room: by those who moderate it, or by the member himself
// where he may leave by himself; the last moderator stays.
class RemoveUserFromPublicRoomPermissionWatcher
    : public TargetedPermissionWatcher<RemoveUserFromPublicRoomPermissionWatcher, qint64, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 targetUserId, qint64 roomId);
};

#pragma once

#include "targeted_permission_watcher.h"

// Adding a user to a public room he is not in: by those who moderate it, or by the user
// himself where he may join by himself.
class AddUserToPublicRoomPermissionWatcher
    : public TargetedPermissionWatcher<AddUserToPublicRoomPermissionWatcher, qint64, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 targetUserId, qint64 roomId);
};

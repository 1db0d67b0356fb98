#pragma once

#include "targeted_permission_watcher.h"

// Changing a user's profile fields or picture: one's own, or anybody's for active
// administrators, unless the user is being deleted.
class UpdateUserProfilePermissionWatcher
    : public TargetedPermissionWatcher<UpdateUserProfilePermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 targetUserId);
};

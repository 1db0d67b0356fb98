#pragma once

#include "targeted_permission_watcher.h"

// Setting a user's password: any user's for active administrators, else one's own when it must
// change or the global permissions let it change.
class SetUserPasswordPermissionWatcher
    : public TargetedPermissionWatcher<SetUserPasswordPermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 targetUserId);
};

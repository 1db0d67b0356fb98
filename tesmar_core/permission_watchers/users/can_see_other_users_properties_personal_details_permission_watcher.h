#pragma once

#include "targeted_permission_watcher.h"

// Seeing the personal details of other users: active administrators, and users whose global
// permissions allow it.
class CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher
    : public TargetedPermissionWatcher<CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher);
};

#pragma once

#include "targeted_permission_watcher.h"

// Searching users: active users while the server lets users create some kind of room, active
// administrators always.
class SearchUserPermissionWatcher : public TargetedPermissionWatcher<SearchUserPermissionWatcher>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher);
};

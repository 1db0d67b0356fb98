#pragma once

#include "targeted_permission_watcher.h"

// Renewing a user's web API access token: one's own by the global permissions, anybody's for
// active administrators.
class CanRenewWebApiAccessTokenPermissionWatcher
    : public TargetedPermissionWatcher<CanRenewWebApiAccessTokenPermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 targetUserId);
};

#pragma once

#include "targeted_permission_watcher.h"

// Changing the properties of an issue: those who may edit it, its author and assignees, and
// members whom the room lets change unrelated issues.
class SetIssuePropertyPermissionWatcher
    : public TargetedPermissionWatcher<SetIssuePropertyPermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 textMessageId);
};

#pragma once

#include "targeted_permission_watcher.h"

// Renaming or deleting an attachment: the author of its message where he may attach files,
// the room's moderators, active administrators.
class RenameOrDeleteAttachmentPermissionWatcher
    : public TargetedPermissionWatcher<RenameOrDeleteAttachmentPermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 attachmentId);
};

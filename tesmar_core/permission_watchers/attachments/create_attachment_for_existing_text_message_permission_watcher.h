#pragma once

#include "targeted_permission_watcher.h"

// Adding a file to a message: its author where he may edit it and attach files, the room's
// moderators, active administrators.
class CreateAttachmentForExistingTextMessagePermissionWatcher
    : public TargetedPermissionWatcher<CreateAttachmentForExistingTextMessagePermissionWatcher,
                                       qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 textMessageId);
};

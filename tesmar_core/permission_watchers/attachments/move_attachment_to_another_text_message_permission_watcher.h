#pragma once

#include "targeted_permission_watcher.h"

// Moving an attachment to another message: renaming or deleting it and adding a file to the
// other message must both be allowed.
class MoveAttachmentToAnotherTextMessagePermissionWatcher
    : public TargetedPermissionWatcher<MoveAttachmentToAnotherTextMessagePermissionWatcher, qint64,
                                       qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 attachmentId,
                             qint64 textMessageId);
};

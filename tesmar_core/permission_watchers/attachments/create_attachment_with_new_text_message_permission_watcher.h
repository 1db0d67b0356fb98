#pragma once

#include "targeted_permission_watcher.h"

// Sending a file into a room with a new message.
class CreateAttachmentWithNewTextMessagePermissionWatcher
    : public TargetedPermissionWatcher<CreateAttachmentWithNewTextMessagePermissionWatcher, qint64,
                                       bool>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 roomId, bool isInDiscussion);
};

#pragma once

#include "targeted_permission_watcher.h"

// Writing an attachment's content, state, thumbnail or checksum: the author of its message, the
// room's moderators and active administrators, each where the room lets him attach or send
// files.
class UploadAttachmentPermissionWatcher
    : public TargetedPermissionWatcher<UploadAttachmentPermissionWatcher, qint64>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 attachmentId);
};

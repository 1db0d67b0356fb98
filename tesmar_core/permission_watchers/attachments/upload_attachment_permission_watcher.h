#pragma once

#include "permission_watcher.h"

// Writing an attachment's content, state, thumbnail or checksum: the author of its message, the
// room's moderators and active administrators, each where the room lets him attach or send
// files.
class UploadAttachmentPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    UploadAttachmentPermissionWatcher(qint64 attachmentId, qint64 requesterUserId, Engine *engine,
                                      QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_attachmentId;
};

#pragma once

#include "permission_watcher.h"

// Renaming or deleting an attachment: the author of its message where he may attach files,
// the room's moderators, active administrators.
class RenameOrDeleteAttachmentPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    RenameOrDeleteAttachmentPermissionWatcher(qint64 attachmentId, qint64 requesterUserId,
                                              Engine *engine, QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_attachmentId;
};

#pragma once

#include "targeted_permission_watcher.h"

#include <QList>

// Downloading attachments: each must exist in a room of the requester's.
class DownloadAttachmentPermissionWatcher
    : public TargetedPermissionWatcher<DownloadAttachmentPermissionWatcher, QList<qint64>>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;
    DownloadAttachmentPermissionWatcher(qint64 attachmentId, qint64 requesterUserId, Engine *engine,
                                        QObject *parent);

    static Permission decide(const PermissionWatcher &watcher, const QList<qint64> &attachmentIds);
};

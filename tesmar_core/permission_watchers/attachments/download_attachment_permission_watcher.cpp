#include "attachments/download_attachment_permission_watcher.h"

DownloadAttachmentPermissionWatcher::DownloadAttachmentPermissionWatcher(
    const QList<qint64> &attachmentIds, qint64 requesterUserId, Engine *engine, QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_attachmentIds(attachmentIds)
{
    update();
}

DownloadAttachmentPermissionWatcher::DownloadAttachmentPermissionWatcher(qint64 attachmentId,
                                                                         qint64 requesterUserId,
                                                                         Engine *engine,
                                                                         QObject *parent)
    : DownloadAttachmentPermissionWatcher(QList<qint64>{attachmentId}, requesterUserId, engine,
                                          parent)
{
}

PermissionWatcher *DownloadAttachmentPermissionWatcher::clone(QObject *parent) const
{
    return new DownloadAttachmentPermissionWatcher(m_attachmentIds, requesterUserId(), engine(),
                                                   parent);
}

Permission DownloadAttachmentPermissionWatcher::determinePermission() const
{
    for (qint64 attachmentId : m_attachmentIds) {
        Attachment attachment;
        if (std::optional<Permission> denial = checkAttachment(attachmentId, &attachment))
            return *denial;
        UserToRoomRelation relation;
        if (std::optional<Permission> denial =
                checkMembership(requesterUserId(), attachment.roomId(), &relation))
            return *denial;
    }
    return granted();
}

#include "attachments/download_attachment_permission_watcher.h"

DownloadAttachmentPermissionWatcher::DownloadAttachmentPermissionWatcher(qint64 attachmentId,
                                                                         qint64 requesterUserId,
                                                                         Engine *engine,
                                                                         QObject *parent)
    : DownloadAttachmentPermissionWatcher(QList<qint64>{attachmentId}, requesterUserId, engine,
                                          parent)
{
}

Permission DownloadAttachmentPermissionWatcher::decide(const PermissionWatcher &watcher,
                                                       const QList<qint64> &attachmentIds)
{
    for (qint64 attachmentId : attachmentIds) {
        Attachment attachment;
        if (std::optional<Permission> denial = watcher.checkAttachment(attachmentId, &attachment))
            return *denial;
        UserToRoomRelation relation;
        if (std::optional<Permission> denial =
                watcher.checkRequesterMembership(attachment.roomId(), &relation))
            return *denial;
    }
    return granted();
}

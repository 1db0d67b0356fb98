#include "attachments/rename_or_delete_attachment_permission_watcher.h"

Permission RenameOrDeleteAttachmentPermissionWatcher::decide(const PermissionWatcher &watcher,
                                                             qint64 attachmentId)
{
    Attachment attachment;
    TextMessage textMessage;
    if (std::optional<Permission> denial =
            watcher.checkAttachmentAndTextMessage(attachmentId, &attachment, &textMessage))
        return *denial;
    if (watcher.isRequesterActiveAdmin() || watcher.isRoomModerator(textMessage.roomId()))
        return granted();
    if (textMessage.userId() != watcher.requesterUserId())
        return denied(notAttachmentOwnerText());
    return grantedWhen(
        watcher.requesterRoomPermissions(attachment.roomId())
            .canAttachOrDeleteFilesInOwnTextMessages(textMessage.hasParentTextMessage()));
}

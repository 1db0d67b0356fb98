#include "attachments/rename_or_delete_attachment_permission_watcher.h"

RenameOrDeleteAttachmentPermissionWatcher::RenameOrDeleteAttachmentPermissionWatcher(
    qint64 attachmentId, qint64 requesterUserId, Engine *engine, QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_attachmentId(attachmentId)
{
    update();
}

PermissionWatcher *RenameOrDeleteAttachmentPermissionWatcher::clone(QObject *parent) const
{
    return new RenameOrDeleteAttachmentPermissionWatcher(m_attachmentId, requesterUserId(),
                                                         engine(), parent);
}

Permission RenameOrDeleteAttachmentPermissionWatcher::determinePermission() const
{
    Attachment attachment;
    if (std::optional<Permission> denial = checkAttachment(m_attachmentId, &attachment))
        return *denial;
    TextMessage textMessage;
    if (std::optional<Permission> denial =
            checkTextMessage(attachment.textMessageId(), &textMessage))
        return *denial;
    if (isRequesterActiveAdmin() || isRoomModerator(textMessage.roomId()))
        return granted();
    if (textMessage.userId() != requesterUserId())
        return denied(notAttachmentOwnerText());
    return grantedWhen(
        requesterRoomPermissions(attachment.roomId())
            .canAttachOrDeleteFilesInOwnTextMessages(textMessage.hasParentTextMessage()));
}

#include "attachments/upload_attachment_permission_watcher.h"

UploadAttachmentPermissionWatcher::UploadAttachmentPermissionWatcher(qint64 attachmentId,
                                                                     qint64 requesterUserId,
                                                                     Engine *engine,
                                                                     QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_attachmentId(attachmentId)
{
    update();
}

PermissionWatcher *UploadAttachmentPermissionWatcher::clone(QObject *parent) const
{
    return new UploadAttachmentPermissionWatcher(m_attachmentId, requesterUserId(), engine(),
                                                 parent);
}

Permission UploadAttachmentPermissionWatcher::determinePermission() const
{
    Attachment attachment;
    if (std::optional<Permission> denial = checkAttachment(m_attachmentId, &attachment))
        return *denial;
    TextMessage textMessage;
    if (std::optional<Permission> denial =
            checkTextMessage(attachment.textMessageId(), &textMessage))
        return *denial;
    // Another member may not overwrite the file.
    if (textMessage.userId() != requesterUserId() && !isRequesterActiveAdmin() &&
        !isRoomModerator(attachment.roomId()))
        return denied(notAttachmentOwnerText());
    const bool isInDiscussion = textMessage.hasParentTextMessage();
    const RoomPermissions permissions = requesterRoomPermissions(attachment.roomId());
    return Permission(permissions.canAttachOrDeleteFilesInOwnTextMessages(isInDiscussion) ==
                              PermissionState::Granted ||
                          permissions.canSendFilesIntoRoom(isInDiscussion) ==
                              PermissionState::Granted,
                      QString());
}

#include "attachments/create_attachment_for_existing_text_message_permission_watcher.h"

#include "text_messages/update_text_message_permission_watcher.h"

CreateAttachmentForExistingTextMessagePermissionWatcher::
    CreateAttachmentForExistingTextMessagePermissionWatcher(qint64 textMessageId,
                                                            qint64 requesterUserId, Engine *engine,
                                                            QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_textMessageId(textMessageId)
{
    update();
}

PermissionWatcher *
CreateAttachmentForExistingTextMessagePermissionWatcher::clone(QObject *parent) const
{
    return new CreateAttachmentForExistingTextMessagePermissionWatcher(
        m_textMessageId, requesterUserId(), engine(), parent);
}

Permission CreateAttachmentForExistingTextMessagePermissionWatcher::determinePermission() const
{
    TextMessage textMessage;
    if (std::optional<Permission> denial = checkTextMessage(m_textMessageId, &textMessage))
        return *denial;
    UserToRoomRelation relation;
    if (std::optional<Permission> denial =
            checkMembership(requesterUserId(), textMessage.roomId(), &relation))
        return *denial;
    if (std::optional<Permission> decision = textMessageOwnerDecision(textMessage))
        return *decision;
    if (!nestedPermission<UpdateTextMessagePermissionWatcher>(m_textMessageId).isGranted())
        return denied(QStringLiteral("Since there is no permission to update a text message, "
                                     "there is no permission to add an attachment to it."));
    return grantedWhen(
        requesterRoomPermissions(textMessage.roomId())
            .canAttachOrDeleteFilesInOwnTextMessages(textMessage.hasParentTextMessage()));
}

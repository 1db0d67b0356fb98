#include "attachments/create_attachment_for_existing_text_message_permission_watcher.h"

#include "text_messages/update_text_message_permission_watcher.h"

Permission
CreateAttachmentForExistingTextMessagePermissionWatcher::decide(const PermissionWatcher &watcher,
                                                                qint64 textMessageId)
{
    TextMessage textMessage;
    if (std::optional<Permission> denial = watcher.checkTextMessage(textMessageId, &textMessage))
        return *denial;
    UserToRoomRelation relation;
    if (std::optional<Permission> denial =
            watcher.checkRequesterMembership(textMessage.roomId(), &relation))
        return *denial;
    if (std::optional<Permission> decision = watcher.textMessageOwnerDecision(textMessage))
        return *decision;
    if (!watcher.nestedPermission<UpdateTextMessagePermissionWatcher>(textMessageId).isGranted())
        return denied(QStringLiteral("Since there is no permission to update a text message, "
                                     "there is no permission to add an attachment to it."));
    return grantedWhen(
        watcher.requesterRoomPermissions(textMessage.roomId())
            .canAttachOrDeleteFilesInOwnTextMessages(textMessage.hasParentTextMessage()));
}

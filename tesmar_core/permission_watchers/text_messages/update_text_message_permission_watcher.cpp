#include "text_messages/update_text_message_permission_watcher.h"

#include "text_messages/impl/text_message_type_creation.h"

using permission_watchers_impl::textMessageTypeCreationDenial;

UpdateTextMessagePermissionWatcher::UpdateTextMessagePermissionWatcher(qint64 textMessageId,
                                                                       qint64 requesterUserId,
                                                                       Engine *engine,
                                                                       QObject *parent)
    : UpdateTextMessagePermissionWatcher(textMessageId, false, TextMessageType::Regular,
                                         requesterUserId, engine, parent)
{
}

UpdateTextMessagePermissionWatcher::UpdateTextMessagePermissionWatcher(
    qint64 textMessageId, const TextMessageType &textMessageType, qint64 requesterUserId,
    Engine *engine, QObject *parent)
    : UpdateTextMessagePermissionWatcher(textMessageId, true, textMessageType, requesterUserId,
                                         engine, parent)
{
}

UpdateTextMessagePermissionWatcher::UpdateTextMessagePermissionWatcher(
    qint64 textMessageId, bool isTextMessageTypeChange, const TextMessageType &textMessageType,
    qint64 requesterUserId, Engine *engine, QObject *parent)
    : TargetedPermissionWatcher(textMessageId, isTextMessageTypeChange, textMessageType,
                                requesterUserId, engine, parent)
{
}

Permission UpdateTextMessagePermissionWatcher::decide(const PermissionWatcher &watcher,
                                                      qint64 textMessageId,
                                                      bool isTextMessageTypeChange,
                                                      const TextMessageType &textMessageType)
{
    TextMessage textMessage;
    if (std::optional<Permission> denial = watcher.checkTextMessage(textMessageId, &textMessage))
        return *denial;
    const bool isInDiscussion = textMessage.hasParentTextMessage();
    if (isTextMessageTypeChange) {
        if (textMessage.textMessageType() == textMessageType)
            return denied(QStringLiteral("Text message is already has the same text message type"));
        if (std::optional<Permission> denial =
                textMessageTypeCreationDenial(textMessage.roomId(), isInDiscussion, textMessageType,
                                              watcher.requesterUserId(), watcher.engine()))
            return *denial;
    }
    if (std::optional<Permission> decision = watcher.textMessageOwnerDecision(textMessage))
        return *decision;
    return grantedWhen(watcher.requesterRoomPermissions(textMessage.roomId())
                           .canEditOrDeleteOwnTextMessages(isInDiscussion));
}

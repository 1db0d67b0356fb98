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
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_textMessageId(textMessageId)
    , m_isTextMessageTypeChange(isTextMessageTypeChange)
    , m_textMessageType(textMessageType)
{
    update();
}

PermissionWatcher *UpdateTextMessagePermissionWatcher::clone(QObject *parent) const
{
    return new UpdateTextMessagePermissionWatcher(m_textMessageId, m_isTextMessageTypeChange,
                                                  m_textMessageType, requesterUserId(), engine(),
                                                  parent);
}

Permission UpdateTextMessagePermissionWatcher::determinePermission() const
{
    TextMessage textMessage;
    if (std::optional<Permission> denial = checkTextMessage(m_textMessageId, &textMessage))
        return *denial;
    const bool isInDiscussion = textMessage.hasParentTextMessage();
    if (m_isTextMessageTypeChange) {
        if (textMessage.textMessageType() == m_textMessageType)
            return denied(QStringLiteral("Text message is already has the same text message type"));
        if (std::optional<Permission> denial =
                textMessageTypeCreationDenial(textMessage.roomId(), isInDiscussion,
                                              m_textMessageType, requesterUserId(), engine()))
            return *denial;
    }
    if (std::optional<Permission> decision = textMessageOwnerDecision(textMessage))
        return *decision;
    return grantedWhen(requesterRoomPermissions(textMessage.roomId())
                           .canEditOrDeleteOwnTextMessages(isInDiscussion));
}

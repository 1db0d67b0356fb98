#include "text_messages/create_text_message_permission_watcher.h"

#include "text_messages/impl/text_message_type_creation.h"

using permission_watchers_impl::textMessageTypeCreationDenial;

CreateTextMessagePermissionWatcher::CreateTextMessagePermissionWatcher(
    qint64 roomId, bool isInDiscussion, qint64 requesterUserId, Engine *engine, QObject *parent)
    : CreateTextMessagePermissionWatcher(roomId, isInDiscussion, TextMessageType::Regular,
                                         requesterUserId, engine, parent)
{
}

CreateTextMessagePermissionWatcher::CreateTextMessagePermissionWatcher(
    qint64 roomId, bool isInDiscussion, const TextMessageType &textMessageType,
    qint64 requesterUserId, Engine *engine, QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_roomId(roomId)
    , m_isInDiscussion(isInDiscussion)
    , m_textMessageType(textMessageType)
{
    update();
}

PermissionWatcher *CreateTextMessagePermissionWatcher::clone(QObject *parent) const
{
    return new CreateTextMessagePermissionWatcher(m_roomId, m_isInDiscussion, m_textMessageType,
                                                  requesterUserId(), engine(), parent);
}

Permission CreateTextMessagePermissionWatcher::determinePermission() const
{
    if (std::optional<Permission> denial = textMessageTypeCreationDenial(
            m_roomId, m_isInDiscussion, m_textMessageType, requesterUserId(), engine()))
        return *denial;
    return grantedWhen(requesterRoomPermissions(m_roomId).canSendTextMessages(m_isInDiscussion));
}

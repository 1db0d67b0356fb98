#include "text_messages/delete_text_message_permission_watcher.h"

DeleteTextMessagePermissionWatcher::DeleteTextMessagePermissionWatcher(qint64 textMessageId,
                                                                       qint64 requesterUserId,
                                                                       Engine *engine,
                                                                       QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_textMessageId(textMessageId)
{
    update();
}

PermissionWatcher *DeleteTextMessagePermissionWatcher::clone(QObject *parent) const
{
    return new DeleteTextMessagePermissionWatcher(m_textMessageId, requesterUserId(), engine(),
                                                  parent);
}

Permission DeleteTextMessagePermissionWatcher::determinePermission() const
{
    TextMessage textMessage;
    if (std::optional<Permission> denial = checkTextMessage(m_textMessageId, &textMessage))
        return *denial;
    if (std::optional<Permission> decision = textMessageOwnerDecision(textMessage))
        return *decision;
    return grantedWhen(requesterRoomPermissions(textMessage.roomId())
                           .canEditOrDeleteOwnTextMessages(textMessage.hasParentTextMessage()));
}

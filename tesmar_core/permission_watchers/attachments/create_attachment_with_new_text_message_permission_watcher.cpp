#include "attachments/create_attachment_with_new_text_message_permission_watcher.h"

CreateAttachmentWithNewTextMessagePermissionWatcher::
    CreateAttachmentWithNewTextMessagePermissionWatcher(qint64 roomId, bool isInDiscussion,
                                                        qint64 requesterUserId, Engine *engine,
                                                        QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_roomId(roomId)
    , m_isInDiscussion(isInDiscussion)
{
    update();
}

PermissionWatcher *CreateAttachmentWithNewTextMessagePermissionWatcher::clone(QObject *parent) const
{
    return new CreateAttachmentWithNewTextMessagePermissionWatcher(
        m_roomId, m_isInDiscussion, requesterUserId(), engine(), parent);
}

Permission CreateAttachmentWithNewTextMessagePermissionWatcher::determinePermission() const
{
    UserToRoomRelation relation;
    if (std::optional<Permission> denial = checkMembership(requesterUserId(), m_roomId, &relation))
        return *denial;
    return grantedWhen(requesterRoomPermissions(m_roomId).canSendFilesIntoRoom(m_isInDiscussion));
}

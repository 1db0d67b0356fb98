#include "attachments/move_attachment_to_another_text_message_permission_watcher.h"

#include "attachments/create_attachment_for_existing_text_message_permission_watcher.h"
#include "attachments/rename_or_delete_attachment_permission_watcher.h"

MoveAttachmentToAnotherTextMessagePermissionWatcher::
    MoveAttachmentToAnotherTextMessagePermissionWatcher(qint64 attachmentId, qint64 textMessageId,
                                                        qint64 requesterUserId, Engine *engine,
                                                        QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_attachmentId(attachmentId)
    , m_textMessageId(textMessageId)
{
    update();
}

PermissionWatcher *MoveAttachmentToAnotherTextMessagePermissionWatcher::clone(QObject *parent) const
{
    return new MoveAttachmentToAnotherTextMessagePermissionWatcher(
        m_attachmentId, m_textMessageId, requesterUserId(), engine(), parent);
}

Permission MoveAttachmentToAnotherTextMessagePermissionWatcher::determinePermission() const
{
    const bool mayTakeAway =
        nestedPermission<RenameOrDeleteAttachmentPermissionWatcher>(m_attachmentId).isGranted();
    const bool mayAdd =
        nestedPermission<CreateAttachmentForExistingTextMessagePermissionWatcher>(m_textMessageId)
            .isGranted();
    return Permission(mayTakeAway && mayAdd, QString());
}

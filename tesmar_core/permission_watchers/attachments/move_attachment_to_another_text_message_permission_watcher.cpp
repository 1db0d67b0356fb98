#include "attachments/move_attachment_to_another_text_message_permission_watcher.h"

#include "attachments/create_attachment_for_existing_text_message_permission_watcher.h"
#include "attachments/rename_or_delete_attachment_permission_watcher.h"

Permission MoveAttachmentToAnotherTextMessagePermissionWatcher::decide(
    const PermissionWatcher &watcher, qint64 attachmentId, qint64 textMessageId)
{
    const bool mayTakeAway =
        watcher.nestedPermission<RenameOrDeleteAttachmentPermissionWatcher>(attachmentId)
            .isGranted();
    const bool mayAdd =
        watcher
            .nestedPermission<CreateAttachmentForExistingTextMessagePermissionWatcher>(
                textMessageId)
            .isGranted();
    return Permission(mayTakeAway && mayAdd, QString());
}

#include "attachments/create_attachment_with_new_text_message_permission_watcher.h"

Permission
CreateAttachmentWithNewTextMessagePermissionWatcher::decide(const PermissionWatcher &watcher,
                                                            qint64 roomId, bool isInDiscussion)
{
    UserToRoomRelation relation;
    if (std::optional<Permission> denial = watcher.checkRequesterMembership(roomId, &relation))
        return *denial;
    return grantedWhen(
        watcher.requesterRoomPermissions(roomId).canSendFilesIntoRoom(isInDiscussion));
}

/*
 * Rebuilds a stored attachment with a new state, file name, checksum and thumbnail flag, while its
 * ids, file size and creation time carry over.
 */
#include "handlers/impl/changed_attachment.h"

#include <QDateTime>

namespace network_message_processor_impl {

Attachment changedAttachment(const Attachment &stored, AttachmentState attachmentState,
                             const QString &fileName, const QByteArray &fileChecksum,
                             bool hasThumbnail)
{
    // A copy, so that properties other than the thumbnail flag keep their stored values.
    AttachmentProperties properties = stored.properties();
    properties.setHasThumbnail(hasThumbnail);
    return Attachment(stored.attachmentId(), stored.textMessageId(), stored.roomId(),
                      attachmentState, fileName, stored.fileSize(), fileChecksum, properties,
                      stored.createdUtcMillis(), QDateTime::currentMSecsSinceEpoch());
}

} // namespace network_message_processor_impl

#pragma once

#include "records/attachment.h"

namespace network_message_processor_impl {

// A copy of the stored attachment with the given fields, last modified now: the form in which
// the handlers store a change.
Attachment changedAttachment(const Attachment &stored, AttachmentState attachmentState,
                             const QString &fileName, const QByteArray &fileChecksum,
                             bool hasThumbnail);

} // namespace network_message_processor_impl

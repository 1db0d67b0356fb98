#pragma once

#include "messages/attachment_transfer/attachment_thumbnail_message.h"

namespace client_server_protocol {

// Stores the thumbnail image of an attachment.
using SetAttachmentThumbnailRequest = AttachmentThumbnailMessage<
    NetworkMessageType::SetAttachmentThumbnailRequest,
    MessageShape::request().withNullText(MessageShape::NullText::Pair).withRequestIdShown()>;

} // namespace client_server_protocol

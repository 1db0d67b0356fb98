#pragma once

#include "messages/attachment_transfer/attachment_thumbnail_message.h"

namespace client_server_protocol {

// The thumbnail image of an attachment.
using AttachmentThumbnailResponse = AttachmentThumbnailMessage<
    NetworkMessageType::AttachmentThumbnailResponse,
    MessageShape::response().withErrorElement().withErrorReadAfterFields().withRequestIdShown()>;

} // namespace client_server_protocol

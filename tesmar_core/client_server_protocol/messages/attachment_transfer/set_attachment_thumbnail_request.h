#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// Stores the thumbnail image of an attachment.
class SetAttachmentThumbnailRequest final
    : public FieldListMessage<
          SetAttachmentThumbnailRequest, NetworkMessageType::SetAttachmentThumbnailRequest,
          MessageShape::request().withNullText(MessageShape::NullText::Pair).withRequestIdShown(),
          MessageField<qint64, "m_attachmentId">,
          MessageField<QByteArray, "m_thumbnailImageData.length()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 attachmentId() const { return field<0>(); }
    const QByteArray &thumbnailImageData() const { return field<1>(); }
};

} // namespace client_server_protocol

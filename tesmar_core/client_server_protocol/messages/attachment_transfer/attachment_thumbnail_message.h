#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// The thumbnail image of an attachment after the head of the message's shape: [..., Int64
// attachment id, ByteArray image]. The debug text shows the size of the image.
template <NetworkMessageType::Value TypeValue, MessageShape Shape>
class AttachmentThumbnailMessage final
    : public FieldListMessage<
          AttachmentThumbnailMessage<TypeValue, Shape>, TypeValue, Shape,
          MessageField<qint64, "m_attachmentId">,
          MessageField<QByteArray, "m_thumbnailImageData.length()", FieldText::Size>>
{
public:
    using AttachmentThumbnailMessage::FieldListMessage::FieldListMessage;
    qint64 attachmentId() const { return this->template field<0>(); }
    const QByteArray &thumbnailImageData() const { return this->template field<1>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// Hands the server the checksum of an attachment's file as the client computed it, raw bytes of
// any length. The debug text shows the null flag as an ordinary pair and the checksum as
// lower-case hexadecimal digits.
class SetAttachmentFileChecksumRequest final
    : public FieldListMessage<
          SetAttachmentFileChecksumRequest, NetworkMessageType::SetAttachmentFileChecksumRequest,
          MessageShape::request().withNullText(MessageShape::NullText::Pair).withRequestIdShown(),
          MessageField<qint64, "m_attachmentId">,
          MessageField<QByteArray, "m_attachmentFileChecksum", FieldText::Hex>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 attachmentId() const { return field<0>(); }
    const QByteArray &attachmentFileChecksum() const { return field<1>(); }
};

} // namespace client_server_protocol

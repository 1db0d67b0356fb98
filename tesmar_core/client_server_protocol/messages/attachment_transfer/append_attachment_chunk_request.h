#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// The next piece of an attachment's file, uploaded at its byte offset in the file.
class AppendAttachmentChunkRequest final
    : public FieldListMessage<
          AppendAttachmentChunkRequest, NetworkMessageType::AppendAttachmentChunkRequest,
          MessageShape::request().withRequestIdShown(), MessageField<qint64, "m_attachmentId">,
          MessageField<qint64, "m_chunkOffset">,
          MessageField<QByteArray, "m_chunkData.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 attachmentId() const { return field<0>(); }
    qint64 chunkOffset() const { return field<1>(); }
    const QByteArray &chunkData() const { return field<2>(); }
};

} // namespace client_server_protocol

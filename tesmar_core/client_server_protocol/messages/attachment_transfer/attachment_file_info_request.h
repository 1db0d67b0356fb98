#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Asks whether the server holds the file of an attachment and how much of it was uploaded.
class AttachmentFileInfoRequest final
    : public FieldListMessage<
          AttachmentFileInfoRequest, NetworkMessageType::AttachmentFileInfoRequest,
          MessageShape::request().withRequestIdShown(), MessageField<qint64, "m_attachmentId">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 attachmentId() const { return field<0>(); }
};

} // namespace client_server_protocol

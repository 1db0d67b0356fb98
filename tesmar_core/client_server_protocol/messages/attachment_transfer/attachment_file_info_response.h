#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Whether the server holds the file of an attachment, and how many of its bytes. No error
// element: the error is always NoError.
class AttachmentFileInfoResponse final
    : public FieldListMessage<
          AttachmentFileInfoResponse, NetworkMessageType::AttachmentFileInfoResponse,
          MessageShape::response().withRequestIdShown().withErrorShown(),
          MessageField<qint64, "m_attachmentId">, MessageField<bool, "m_isFileExistOnServer">,
          MessageField<qint64, "m_uploadedPartSize">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 attachmentId() const { return field<0>(); }
    bool isFileExistOnServer() const { return field<1>(); }
    qint64 uploadedPartSize() const { return field<2>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/page_size_field.h"

namespace client_server_protocol {

// Asks for the summary checksums of the rooms' attachments, over pages of the given size:
// [Int32 request id, Int32 page size], or any other count with the page size 10.
class AttachmentSummaryChecksumsRequest final
    : public FieldListMessage<
          AttachmentSummaryChecksumsRequest, NetworkMessageType::AttachmentSummaryChecksumsRequest,
          MessageShape::request().withRequestIdShown(), PageSizeField<"m_attachmentsPerPage">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint32 attachmentsPerPage() const { return field<0>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/page_size_field.h"

namespace client_server_protocol {

// Asks for the page checksums of the attachments of one room. The page size is read only
// from a list of exactly three elements; other lists ask for pages of 10.
class AttachmentPagesRequest final
    : public FieldListMessage<AttachmentPagesRequest, NetworkMessageType::AttachmentPagesRequest,
                              MessageShape::request().withRequestIdShown(),
                              MessageField<qint64, "m_roomId">,
                              PageSizeField<"m_attachmentsPerPage">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
    qint32 attachmentsPerPage() const { return field<1>(); }
};

} // namespace client_server_protocol

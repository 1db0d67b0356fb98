#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "records/attachment_set.h"

namespace client_server_protocol {

// The answer to AttachmentsRequest: the attachments asked for by id. The debug text shows their
// number only.
class AttachmentsResponse final
    : public FieldListMessage<AttachmentsResponse, NetworkMessageType::AttachmentsResponse,
                              MessageShape::response().withRequestIdShown().withErrorShown(),
                              NestedField<AttachmentSet, "m_attachments.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    const AttachmentSet &attachments() const { return field<0>(); }
};

} // namespace client_server_protocol

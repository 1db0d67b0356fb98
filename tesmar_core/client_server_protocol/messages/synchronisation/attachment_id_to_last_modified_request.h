#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/id_range_field.h"
#include "messages/shapes/message_field.h"
#include "records/entity_id_range.h"

namespace client_server_protocol {

// Asks for the last-modified times of the attachments of a room within an id range.
class AttachmentIdToLastModifiedRequest final
    : public FieldListMessage<
          AttachmentIdToLastModifiedRequest, NetworkMessageType::AttachmentIdToLastModifiedRequest,
          MessageShape::request().withRequestIdShown(), MessageField<qint64, "m_roomId">,
          IdRangeField<"m_attachmentIdRange.toString()">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
    const EntityIdRange &attachmentIdRange() const { return field<1>(); }
};

} // namespace client_server_protocol

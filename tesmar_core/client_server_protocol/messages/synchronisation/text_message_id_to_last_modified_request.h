#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/id_range_field.h"
#include "messages/shapes/message_field.h"
#include "records/entity_id_range.h"

namespace client_server_protocol {

// Asks for the last-modified times of the text messages of a room within an id range.
class TextMessageIdToLastModifiedRequest final
    : public FieldListMessage<TextMessageIdToLastModifiedRequest,
                              NetworkMessageType::TextMessageIdToLastModifiedRequest,
                              MessageShape::request().withRequestIdShown(),
                              MessageField<qint64, "m_roomId">,
                              IdRangeField<"m_textMessageIdRange.toString()">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
    const EntityIdRange &textMessageIdRange() const { return field<1>(); }
};

} // namespace client_server_protocol

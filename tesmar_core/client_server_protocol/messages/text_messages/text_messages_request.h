#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "records/flat_set.h"

namespace client_server_protocol {

// Asks for text messages by id. The ids travel in one ByteArray element.
class TextMessagesRequest final
    : public FieldListMessage<
          TextMessagesRequest, NetworkMessageType::TextMessagesRequest,
          MessageShape::request().withRequestIdShown(),
          NestedField<FlatSet<qint64>, "m_textMessageIds.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    const FlatSet<qint64> &textMessageIds() const { return field<0>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/page_size_field.h"

namespace client_server_protocol {

// Asks for the pages (id ranges with checksums) of a room's text messages. The page size is
// read only from a list of exactly three elements; other lists, the older one of two elements
// among them, ask for pages of 10.
class TextMessagePagesRequest final
    : public FieldListMessage<
          TextMessagePagesRequest, NetworkMessageType::TextMessagePagesRequest,
          MessageShape::request().withNullText(MessageShape::NullText::Pair).withRequestIdShown(),
          MessageField<qint64, "m_roomId">, PageSizeField<"m_textMessagesPerPage">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
    qint32 textMessagesPerPage() const { return field<1>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/page_size_field.h"

namespace client_server_protocol {

// Asks for the summary checksums of the rooms' text messages, over pages of the given size:
// [Int32 request id, Int32 page size], or any other count with the page size 10.
class TextMessageSummaryChecksumsRequest final
    : public FieldListMessage<
          TextMessageSummaryChecksumsRequest,
          NetworkMessageType::TextMessageSummaryChecksumsRequest,
          MessageShape::request().withNullText(MessageShape::NullText::Pair).withRequestIdShown(),
          PageSizeField<"m_textMessagesPerPage">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint32 textMessagesPerPage() const { return field<0>(); }
};

} // namespace client_server_protocol

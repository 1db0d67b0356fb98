#pragma once

#include "messages/text_messages/text_message_content_request.h"

namespace client_server_protocol {

// Creates a text message in a room, or in the discussion of a parent message.
class CreateTextMessageRequest final
    : public TextMessageContentRequest<
          CreateTextMessageRequest, NetworkMessageType::CreateTextMessageRequest,
          MessageField<qint64, "m_roomId">, MessageField<qint64, "m_parentTextMessageId">>
{
public:
    using TextMessageContentRequest::TextMessageContentRequest;
    qint64 roomId() const { return field<0>(); }
    // 0 for a top-level message.
    qint64 parentTextMessageId() const { return field<1>(); }
};

} // namespace client_server_protocol

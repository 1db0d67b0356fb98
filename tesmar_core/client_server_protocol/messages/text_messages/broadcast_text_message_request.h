#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/text_messages/text_message_content_request.h"
#include "records/text_message_broadcast_recipients.h"

namespace client_server_protocol {

// Sends one text message to many users and rooms. Recipients that cannot be read stay null in a
// valid request.
class BroadcastTextMessageRequest final
    : public TextMessageContentRequest<
          BroadcastTextMessageRequest, NetworkMessageType::BroadcastTextMessageRequest,
          RecordBytesField<TextMessageBroadcastRecipients, "m_recipients.toString()">>
{
public:
    using TextMessageContentRequest::TextMessageContentRequest;
    const TextMessageBroadcastRecipients &recipients() const { return field<0>(); }
};

} // namespace client_server_protocol

#pragma once

#include "handlers/request_handler.h"
#include "messages/text_messages/text_messages_in_room_request.h"

namespace network_message_processor_impl {

// A page of one thread of a room from a boundary message, forward or backward, with the
// attachments and the comment count of each message.
class TextMessagesInRoomRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit TextMessagesInRoomRequestHandler(
        const client_server_protocol::TextMessagesInRoomRequest &request);

    void process() override;

private:
    client_server_protocol::TextMessagesInRoomRequest m_request;
};

} // namespace network_message_processor_impl

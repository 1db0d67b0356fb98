#pragma once

#include "handlers/request_handler.h"
#include "messages/text_messages/latest_text_messages_in_room_request.h"

namespace network_message_processor_impl {

// The newest text messages of a room above an id, with their attachments.
class LatestTextMessagesInRoomRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit LatestTextMessagesInRoomRequestHandler(
        const client_server_protocol::LatestTextMessagesInRoomRequest &request);

    void process() override;

private:
    client_server_protocol::LatestTextMessagesInRoomRequest m_request;
};

} // namespace network_message_processor_impl

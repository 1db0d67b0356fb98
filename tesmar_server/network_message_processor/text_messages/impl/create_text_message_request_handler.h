#pragma once

#include "handlers/request_handler.h"
#include "messages/text_messages/create_text_message_request.h"

namespace network_message_processor_impl {

// Creates a text message as the requester. The message is read back: what the engine refused
// is answered with an error and the id -1, and so is a parent that is no message of the room.
class CreateTextMessageRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit CreateTextMessageRequestHandler(
        const client_server_protocol::CreateTextMessageRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::CreateTextMessageRequest m_request;
};

} // namespace network_message_processor_impl

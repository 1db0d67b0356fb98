#pragma once

#include "handlers/request_handler.h"
#include "messages/text_messages/broadcast_text_message_request.h"

namespace network_message_processor_impl {

// Broadcast messages are not supported: answered as done, nothing is sent or stored.
class BroadcastTextMessageRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit BroadcastTextMessageRequestHandler(
        const client_server_protocol::BroadcastTextMessageRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::BroadcastTextMessageRequest m_request;
};

} // namespace network_message_processor_impl

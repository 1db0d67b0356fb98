#pragma once

#include "handlers/request_handler.h"
#include "messages/text_messages/update_text_message_request.h"

namespace network_message_processor_impl {

// Replaces the content and the issue and meeting properties of a text message; its reactions stay.
class UpdateTextMessageRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit UpdateTextMessageRequestHandler(
        const client_server_protocol::UpdateTextMessageRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::UpdateTextMessageRequest m_request;
};

} // namespace network_message_processor_impl

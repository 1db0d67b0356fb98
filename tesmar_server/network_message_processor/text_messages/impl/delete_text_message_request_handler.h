#pragma once

#include "handlers/request_handler.h"
#include "messages/text_messages/delete_text_message_request.h"

namespace network_message_processor_impl {

// Deletes a text message with its discussion and attachments; an unknown id is answered as done.
class DeleteTextMessageRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit DeleteTextMessageRequestHandler(
        const client_server_protocol::DeleteTextMessageRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::DeleteTextMessageRequest m_request;
};

} // namespace network_message_processor_impl

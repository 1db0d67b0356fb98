#pragma once

#include "handlers/request_handler.h"
#include "messages/text_messages/clear_chat_history_request.h"

namespace network_message_processor_impl {

// Deletes the top-level messages of a room created within a time range, with their discussions
// and attachments, shortly after answering.
class ClearChatHistoryRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit ClearChatHistoryRequestHandler(
        const client_server_protocol::ClearChatHistoryRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::ClearChatHistoryRequest m_request;
};

} // namespace network_message_processor_impl

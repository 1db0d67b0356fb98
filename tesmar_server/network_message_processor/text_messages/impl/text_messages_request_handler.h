#pragma once

#include "handlers/request_handler.h"
#include "messages/text_messages/text_messages_request.h"

namespace network_message_processor_impl {

// Text messages by id, of the requester's rooms only.
class TextMessagesRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit TextMessagesRequestHandler(const client_server_protocol::TextMessagesRequest &request);

    void process() override;

private:
    client_server_protocol::TextMessagesRequest m_request;
};

} // namespace network_message_processor_impl

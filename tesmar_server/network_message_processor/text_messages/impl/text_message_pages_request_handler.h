#pragma once

#include "handlers/request_handler.h"
#include "messages/text_messages/text_message_pages_request.h"

namespace network_message_processor_impl {

// The page checksums of a room's text messages, hashed on the global thread pool.
class TextMessagePagesRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit TextMessagePagesRequestHandler(
        const client_server_protocol::TextMessagePagesRequest &request);

    void process() override;

private:
    client_server_protocol::TextMessagePagesRequest m_request;
};

} // namespace network_message_processor_impl

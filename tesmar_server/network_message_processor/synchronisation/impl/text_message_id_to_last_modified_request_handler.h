#pragma once

#include "handlers/request_handler.h"
#include "messages/synchronisation/text_message_id_to_last_modified_request.h"

namespace network_message_processor_impl {

// The last-modified times of a room's text messages within an id range.
class TextMessageIdToLastModifiedRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit TextMessageIdToLastModifiedRequestHandler(
        const client_server_protocol::TextMessageIdToLastModifiedRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::TextMessageIdToLastModifiedRequest m_request;
};

} // namespace network_message_processor_impl

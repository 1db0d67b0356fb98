#pragma once

#include "handlers/request_handler.h"
#include "messages/synchronisation/text_message_summary_checksums_request.h"

namespace network_message_processor_impl {

// One checksum over the text messages of each of the requester's rooms.
class TextMessageSummaryChecksumsRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit TextMessageSummaryChecksumsRequestHandler(
        const client_server_protocol::TextMessageSummaryChecksumsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::TextMessageSummaryChecksumsRequest m_request;
};

} // namespace network_message_processor_impl

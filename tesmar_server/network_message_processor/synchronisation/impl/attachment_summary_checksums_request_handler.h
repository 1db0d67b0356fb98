#pragma once

#include "handlers/request_handler.h"
#include "messages/synchronisation/attachment_summary_checksums_request.h"

namespace network_message_processor_impl {

// One summary checksum over the attachments of each of the requester's rooms.
class AttachmentSummaryChecksumsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit AttachmentSummaryChecksumsRequestHandler(
        const client_server_protocol::AttachmentSummaryChecksumsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::AttachmentSummaryChecksumsRequest m_request;
};

} // namespace network_message_processor_impl

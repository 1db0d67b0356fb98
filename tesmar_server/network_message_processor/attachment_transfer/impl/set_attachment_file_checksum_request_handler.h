#pragma once

#include "handlers/request_handler.h"
#include "messages/attachment_transfer/set_attachment_file_checksum_request.h"

namespace network_message_processor_impl {

// Declares the SHA-1 of an attachment's file once and starts its upload.
class SetAttachmentFileChecksumRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetAttachmentFileChecksumRequestHandler(
        const client_server_protocol::SetAttachmentFileChecksumRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetAttachmentFileChecksumRequest m_request;
};

} // namespace network_message_processor_impl

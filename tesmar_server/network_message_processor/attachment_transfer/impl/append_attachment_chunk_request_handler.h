#pragma once

#include "handlers/request_handler.h"
#include "messages/attachment_transfer/append_attachment_chunk_request.h"

namespace network_message_processor_impl {

// Appends one chunk of an upload to the attachment's file; failures are told in the
// response's own error code.
class AppendAttachmentChunkRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit AppendAttachmentChunkRequestHandler(
        const client_server_protocol::AppendAttachmentChunkRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::AppendAttachmentChunkRequest m_request;
};

} // namespace network_message_processor_impl

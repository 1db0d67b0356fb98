#pragma once

#include "handlers/request_handler.h"
#include "messages/attachment_transfer/attachment_chunk_request.h"

namespace network_message_processor_impl {

// A chunk of an attachment's file, at most as long as fits in one frame.
class AttachmentChunkRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit AttachmentChunkRequestHandler(
        const client_server_protocol::AttachmentChunkRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::AttachmentChunkRequest m_request;
};

} // namespace network_message_processor_impl

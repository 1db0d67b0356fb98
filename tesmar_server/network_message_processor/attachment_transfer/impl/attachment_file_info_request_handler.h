#pragma once

#include "handlers/request_handler.h"
#include "messages/attachment_transfer/attachment_file_info_request.h"

namespace network_message_processor_impl {

// Whether an attachment's file exists and how many bytes of it the server holds, the
// offset at which an upload goes on.
class AttachmentFileInfoRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit AttachmentFileInfoRequestHandler(
        const client_server_protocol::AttachmentFileInfoRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::AttachmentFileInfoRequest m_request;
};

} // namespace network_message_processor_impl

#pragma once

#include "handlers/request_handler.h"
#include "messages/attachments/rename_attachment_request.h"

namespace network_message_processor_impl {

// Gives an attachment a new file name, trimmed and not empty.
class RenameAttachmentRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit RenameAttachmentRequestHandler(
        const client_server_protocol::RenameAttachmentRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::RenameAttachmentRequest m_request;
};

} // namespace network_message_processor_impl

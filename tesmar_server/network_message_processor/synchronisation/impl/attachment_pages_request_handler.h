#pragma once

#include "handlers/request_handler.h"
#include "messages/synchronisation/attachment_pages_request.h"

namespace network_message_processor_impl {

// A room's attachment ids cut into checksummed pages.
class AttachmentPagesRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit AttachmentPagesRequestHandler(
        const client_server_protocol::AttachmentPagesRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::AttachmentPagesRequest m_request;
};

} // namespace network_message_processor_impl

#pragma once

#include "handlers/request_handler.h"
#include "messages/attachment_transfer/update_attachment_state_request.h"

namespace network_message_processor_impl {

// Sets an attachment's upload state as its client reports it. Ready for download is final
// and comes only from the server's checksum match.
class UpdateAttachmentStateRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit UpdateAttachmentStateRequestHandler(
        const client_server_protocol::UpdateAttachmentStateRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::UpdateAttachmentStateRequest m_request;
};

} // namespace network_message_processor_impl

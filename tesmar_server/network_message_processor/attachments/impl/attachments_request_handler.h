#pragma once

#include "handlers/request_handler.h"
#include "messages/attachments/attachments_request.h"

namespace network_message_processor_impl {

// The attachments of the ids that exist, in id order.
class AttachmentsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit AttachmentsRequestHandler(const client_server_protocol::AttachmentsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::AttachmentsRequest m_request;
};

} // namespace network_message_processor_impl

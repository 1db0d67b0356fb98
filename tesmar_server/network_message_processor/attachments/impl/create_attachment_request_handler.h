#pragma once

#include "handlers/request_handler.h"
#include "messages/attachments/create_attachment_request.h"

namespace network_message_processor_impl {

// Creates an attachment of a text message: the given one, or with id -1 the requester's
// newest in the room; the message is marked modified by the requester.
class CreateAttachmentRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit CreateAttachmentRequestHandler(
        const client_server_protocol::CreateAttachmentRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::CreateAttachmentRequest m_request;
};

} // namespace network_message_processor_impl

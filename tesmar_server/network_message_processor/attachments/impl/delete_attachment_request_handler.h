#pragma once

#include "handlers/request_handler.h"
#include "messages/attachments/delete_attachment_request.h"

namespace network_message_processor_impl {

// Deletes an attachment with its files; a text message left without text and attachments
// goes too when the requester may delete it, otherwise it is marked modified by him.
class DeleteAttachmentRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit DeleteAttachmentRequestHandler(
        const client_server_protocol::DeleteAttachmentRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::DeleteAttachmentRequest m_request;
};

} // namespace network_message_processor_impl

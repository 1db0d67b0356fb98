/*
 * Declares the handler that keeps its own copy of a move request from construction until handle()
 * carries it out. The request names only the attachment and the target message; the room follows
 * from the message.
 */
#pragma once

#include "handlers/request_handler.h"
#include "messages/attachments/move_attachment_to_another_text_message_request.h"

namespace network_message_processor_impl {

// Moves an attachment to another text message and its room.
class MoveAttachmentToAnotherTextMessageRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit MoveAttachmentToAnotherTextMessageRequestHandler(
        const client_server_protocol::MoveAttachmentToAnotherTextMessageRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::MoveAttachmentToAnotherTextMessageRequest m_request;
};

} // namespace network_message_processor_impl

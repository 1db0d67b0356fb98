/*
 * Hands the attachment id and the id of the target message to the attachment engine and reports
 * success. The handler looks up neither of them and has no error path, so the existence of both is
 * not its concern.
 */
#include "attachments/impl/move_attachment_to_another_text_message_request_handler.h"

#include "attachments/attachment_engine.h"
#include "engine.h"
#include "messages/attachments/move_attachment_to_another_text_message_response.h"
#include "server/tesmar_server.h"

using client_server_protocol::MoveAttachmentToAnotherTextMessageRequest;
using client_server_protocol::MoveAttachmentToAnotherTextMessageResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

MoveAttachmentToAnotherTextMessageRequestHandler::MoveAttachmentToAnotherTextMessageRequestHandler(
    const MoveAttachmentToAnotherTextMessageRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> MoveAttachmentToAnotherTextMessageRequestHandler::handle()
{
    // Both arguments are ids, so swapping them could go unnoticed by the compiler. The room is not
    // passed, although it changes with the message.
    context()->engine()->attachmentEngine()->setAttachmentTextMessageId(
        m_request.attachmentIdToBeMoved(), m_request.textMessageIdToMoveInto());
    return std::make_unique<MoveAttachmentToAnotherTextMessageResponse>(m_request.requestId(),
                                                                        ResponseError());
}

} // namespace network_message_processor_impl

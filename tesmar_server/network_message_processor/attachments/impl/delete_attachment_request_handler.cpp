/*
 * Removes an attachment and then settles what becomes of the message it belonged to: deleted as
 * well, or stored as modified. The message has to be looked up through the attachment before that
 * is gone, and its remaining attachments counted afterwards.
 */
#include "attachments/impl/delete_attachment_request_handler.h"

#include "attachments/attachment_engine.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "messages/attachments/delete_attachment_response.h"
#include "messages/text_messages/delete_text_message_request.h"
#include "permissions/impl/permission_checker.h"
#include "server/tesmar_server.h"
#include "text_messages/text_message_engine.h"

using client_server_protocol::DeleteAttachmentRequest;
using client_server_protocol::DeleteAttachmentResponse;
using client_server_protocol::DeleteTextMessageRequest;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

DeleteAttachmentRequestHandler::DeleteAttachmentRequestHandler(
    const DeleteAttachmentRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> DeleteAttachmentRequestHandler::handle()
{
    Engine *engine = context()->engine();
    AttachmentEngine *attachments = engine->attachmentEngine();
    TextMessageEngine *textMessages = engine->textMessageEngine();
    const Attachment attachment = attachments->attachmentById(m_request.attachmentId());
    // A second deletion of the same id ends here with an error.
    if (attachment.isNull())
        return std::make_unique<DeleteAttachmentResponse>(
            m_request.requestId(),
            ResponseError(attachmentNotFoundErrorText(m_request.attachmentId())));
    TextMessage textMessage = textMessages->textMessageById(attachment.textMessageId());
    attachments->deleteAttachment(m_request.attachmentId());
    if (!textMessage.isNull()) {
        // This request is never sent; it only puts the question of deleting the message to the
        // permission checker.
        const bool mayDeleteTextMessage =
            PermissionChecker(userId(), engine)
                .checkPermission(DeleteTextMessageRequest(0, textMessage.textMessageId()))
                .isGranted();
        // The deleted attachment is no longer counted: of two attachments, deleting the first
        // finds one left and keeps the message, deleting the second finds none.
        if (textMessage.text().isEmpty() &&
            attachments->attachmentsByTextMessageId(textMessage.textMessageId()).isEmpty() &&
            mayDeleteTextMessage) {
            textMessages->deleteTextMessage(textMessage.textMessageId());
        } else {
            // Also the path for an empty message that the requester may not delete.
            textMessage.markModifiedBy(userId());
            textMessages->updateTextMessage(textMessage);
        }
    }
    return std::make_unique<DeleteAttachmentResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

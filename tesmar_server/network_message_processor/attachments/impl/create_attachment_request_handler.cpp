/*
 * Adds an attachment to a text message and then stores that message as modified by the requester.
 * Failures travel as a null Attachment in the normal response, with the reason in the server's
 * log.
 */
#include "attachments/impl/create_attachment_request_handler.h"

#include "attachments/attachment_engine.h"
#include "engine.h"
#include "messages/attachments/create_attachment_response.h"
#include "server/tesmar_server.h"
#include "text_messages/text_message_engine.h"

#include <QDebug>

using client_server_protocol::CreateAttachmentRequest;
using client_server_protocol::CreateAttachmentResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

CreateAttachmentRequestHandler::CreateAttachmentRequestHandler(
    const CreateAttachmentRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> CreateAttachmentRequestHandler::handle()
{
    Engine *engine = context()->engine();
    TextMessageEngine *textMessages = engine->textMessageEngine();
    // The same choice as in the permission function createAttachment(), made anew because the
    // handler gets only the request.
    TextMessage textMessage =
        m_request.textMessageId() == -1
            ? textMessages->lastTextMessageByUserIdAndRoomId(userId(), m_request.roomId())
            : textMessages->textMessageById(m_request.textMessageId());
    if (textMessage.isNull()) {
        qCritical() << "Attempt to create attachments for non-existent TextMessage.";
        return std::make_unique<CreateAttachmentResponse>(m_request.requestId(), Attachment());
    }
    // The id is taken from the message found, since the one in the request may be -1.
    const Attachment attachment = engine->attachmentEngine()->createAttachment(
        textMessage.textMessageId(), m_request.fileName(), m_request.fileSize());
    if (attachment.isNull()) {
        qCritical() << "Cannot create Attachment.";
        return std::make_unique<CreateAttachmentResponse>(m_request.requestId(), Attachment());
    }
    // Reached only after the attachment exists, so a failed creation leaves the message
    // unmodified. The mark is set on the local object and needs updateTextMessage() to be stored.
    textMessage.markModifiedBy(userId());
    textMessages->updateTextMessage(textMessage);
    return std::make_unique<CreateAttachmentResponse>(m_request.requestId(), attachment);
}

} // namespace network_message_processor_impl

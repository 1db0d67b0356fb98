/*
 * Edits a stored message by reading it, changing the copy and handing it back to the engine. Type,
 * markup and text are overwritten whole, while the properties are merged field by field, so those
 * not set here keep their stored values.
 */
#include "text_messages/impl/update_text_message_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "messages/text_messages/update_text_message_response.h"
#include "server/tesmar_server.h"
#include "text_messages/text_message_engine.h"

#include <QDateTime>

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::UpdateTextMessageRequest;
using client_server_protocol::UpdateTextMessageResponse;

namespace network_message_processor_impl {

UpdateTextMessageRequestHandler::UpdateTextMessageRequestHandler(
    const UpdateTextMessageRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> UpdateTextMessageRequestHandler::handle()
{
    TextMessageEngine *textMessages = context()->engine()->textMessageEngine();
    TextMessage textMessage = textMessages->textMessageById(m_request.textMessageId());
    // Without this check an unknown id would go on as a null message and reach updateTextMessage.
    if (textMessage.isNull()) {
        return std::make_unique<UpdateTextMessageResponse>(
            m_request.requestId(),
            ResponseError(textMessageNotFoundErrorText(m_request.textMessageId())));
    }
    textMessage.setTextMessageType(m_request.textMessageType());
    textMessage.setTextMarkupType(m_request.textMarkupType());
    textMessage.setText(m_request.text());
    // Reactions and read times are the server's; the client's copies of them are ignored.
    const TextMessageProperties sent = TextMessageProperties::fromByteArray(m_request.properties());
    // A reference into textMessage, so the setters below change the message that is stored at the
    // end.
    TextMessageProperties &properties = textMessage.mutableProperties();
    // The edit time comes from the server's clock, not from what the client sent.
    properties.setLastEditedUtcMillis(QDateTime::currentMSecsSinceEpoch());
    // These six replace the stored values even where the client left a default, so a client has to
    // send them all back.
    properties.setPriority(sent.priority());
    properties.setIssueType(sent.issueType());
    properties.setIssueStatus(sent.issueStatus());
    properties.setIssueAssignees(sent.issueAssignees());
    properties.setDateTimeDuration(sent.dateTimeDuration());
    properties.setRepliedToTextMessageId(sent.repliedToTextMessageId());
    // Changes the copy, so it has to come before the update that stores it.
    textMessage.markModifiedBy(userId());
    textMessages->updateTextMessage(textMessage);
    return std::make_unique<UpdateTextMessageResponse>(m_request.requestId(),
                                                       textMessage.textMessageId());
}

} // namespace network_message_processor_impl

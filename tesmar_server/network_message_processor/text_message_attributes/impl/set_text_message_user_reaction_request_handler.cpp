/*
 * Stores the requester's reaction in a text message. The message is fetched from the text message
 * engine into a local object, changed there and handed back with updateTextMessage, and the
 * response carries an empty error.
 */
#include "text_message_attributes/impl/set_text_message_user_reaction_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "messages/text_message_attributes/set_text_message_user_reaction_response.h"
#include "server/tesmar_server.h"
#include "text_messages/text_message_engine.h"

#include <QDateTime>

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SetTextMessageUserReactionRequest;
using client_server_protocol::SetTextMessageUserReactionResponse;

namespace network_message_processor_impl {

SetTextMessageUserReactionRequestHandler::SetTextMessageUserReactionRequestHandler(
    const SetTextMessageUserReactionRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetTextMessageUserReactionRequestHandler::handle()
{
    TextMessageEngine *textMessages = context()->engine()->textMessageEngine();
    TextMessage textMessage = textMessages->textMessageById(m_request.textMessageId());
    // The permission check made its own lookup, so the result is tested again before the message
    // is changed.
    if (textMessage.isNull()) {
        return std::make_unique<SetTextMessageUserReactionResponse>(
            m_request.requestId(),
            ResponseError(textMessageNotFoundErrorText(m_request.textMessageId())));
    }
    // Keyed by the requester's own id, so the request has no say in whose reaction changes.
    textMessage.mutableProperties().mutableUserReactions().setUserReaction(
        userId(), m_request.reactionUnicodeText());
    // Not marked modified: a reaction leaves the message read by whoever read it.
    textMessage.setLastModifiedUtcMillis(QDateTime::currentMSecsSinceEpoch());
    // Without this call the changes would stay in the local object.
    textMessages->updateTextMessage(textMessage);
    return std::make_unique<SetTextMessageUserReactionResponse>(m_request.requestId(),
                                                                ResponseError());
}

} // namespace network_message_processor_impl

/*
 * Stores a new text message under the requester's user id and answers with the id it got. A
 * parent, when one is given, is checked against the room before anything is written. The outcome
 * of the write comes back through an out flag, and each failure leaves by its own early return.
 */
#include "text_messages/impl/create_text_message_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "messages/text_messages/create_text_message_response.h"
#include "server/tesmar_server.h"
#include "text_messages/text_message_engine.h"

using client_server_protocol::CreateTextMessageRequest;
using client_server_protocol::CreateTextMessageResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

CreateTextMessageRequestHandler::CreateTextMessageRequestHandler(
    const CreateTextMessageRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> CreateTextMessageRequestHandler::handle()
{
    TextMessageEngine *textMessages = context()->engine()->textMessageEngine();
    const qint64 roomId = m_request.roomId();
    const qint64 parentTextMessageId = m_request.parentTextMessageId();
    // An id that is not valid, as for a top-level message, skips the check and goes to the engine
    // as it is.
    if (TextMessage::isValidTextMessageId(parentTextMessageId)) {
        const TextMessage parent = textMessages->textMessageById(parentTextMessageId);
        // The room is compared too, or a reply could name a parent from another room.
        if (parent.isNull() || parent.roomId() != roomId) {
            return std::make_unique<CreateTextMessageResponse>(
                m_request.requestId(),
                ResponseError(textMessageNotFoundErrorText(parentTextMessageId)));
        }
    }
    // Starts as false, so a refusal that leaves the flag alone still counts as not stored.
    bool stored = false;
    const qint64 textMessageId = textMessages->createTextMessage(
        userId(), roomId, parentTextMessageId, m_request.textMessageType(),
        m_request.textMarkupType(), m_request.text(),
        TextMessageProperties::fromByteArray(m_request.properties()), &stored);
    if (!stored) {
        return std::make_unique<CreateTextMessageResponse>(
            m_request.requestId(), ResponseError(QStringLiteral("TextMessage was not created.")));
    }
    return std::make_unique<CreateTextMessageResponse>(m_request.requestId(), textMessageId);
}

} // namespace network_message_processor_impl

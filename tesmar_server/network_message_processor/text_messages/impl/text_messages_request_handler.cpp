/*
 * Looks up the requested ids in one engine call and finalizes the result at once. The requester's
 * id goes along to limit what is found; ids that are left out do not turn the answer into an
 * error.
 */
#include "text_messages/impl/text_messages_request_handler.h"

#include "engine.h"
#include "messages/text_messages/text_messages_response.h"
#include "server/tesmar_server.h"
#include "text_messages/text_message_engine.h"

using client_server_protocol::TextMessagesRequest;
using client_server_protocol::TextMessagesResponse;

namespace network_message_processor_impl {

TextMessagesRequestHandler::TextMessagesRequestHandler(const TextMessagesRequest &request)
    : m_request(request)
{
}

void TextMessagesRequestHandler::process()
{
    const TextMessageSet textMessages =
        context()->engine()->textMessageEngine()->textMessagesByTextMessageIds(
            m_request.textMessageIds(), userId());
    finalize(std::make_shared<TextMessagesResponse>(m_request.requestId(), textMessages));
}

} // namespace network_message_processor_impl

/*
 * Passes the id to the engine and answers without an error. The response does not depend on what
 * the deletion found, so a client that repeats the request, for instance after losing the first
 * answer, gets the same reply again.
 */
#include "text_messages/impl/delete_text_message_request_handler.h"

#include "engine.h"
#include "messages/text_messages/delete_text_message_response.h"
#include "server/tesmar_server.h"
#include "text_messages/text_message_engine.h"

using client_server_protocol::DeleteTextMessageRequest;
using client_server_protocol::DeleteTextMessageResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

DeleteTextMessageRequestHandler::DeleteTextMessageRequestHandler(
    const DeleteTextMessageRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> DeleteTextMessageRequestHandler::handle()
{
    context()->engine()->textMessageEngine()->deleteTextMessage(m_request.textMessageId());
    return std::make_unique<DeleteTextMessageResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

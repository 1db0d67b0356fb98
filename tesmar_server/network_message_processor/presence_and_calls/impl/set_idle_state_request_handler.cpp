/*
 * Stores the idle flag on the requesting session and confirms it. The flag belongs to the session,
 * not to the user.
 */
#include "presence_and_calls/impl/set_idle_state_request_handler.h"

#include "messages/presence_and_calls/set_idle_state_response.h"
#include "sessions/user_session.h"

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SetIdleStateRequest;
using client_server_protocol::SetIdleStateResponse;

namespace network_message_processor_impl {

SetIdleStateRequestHandler::SetIdleStateRequestHandler(const SetIdleStateRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetIdleStateRequestHandler::handle()
{
    // The session pointer may be null; then nothing is stored and the response still carries no
    // error.
    if (UserSession *session = userSession())
        session->setIdle(m_request.isIdleState());
    return std::make_unique<SetIdleStateResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

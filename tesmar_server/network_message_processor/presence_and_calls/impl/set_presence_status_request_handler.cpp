/*
 * Hands the status a client picked to the presence status manager and confirms it. Unlike the idle
 * flag, the choice is stored under the user id, not on the session.
 */
#include "presence_and_calls/impl/set_presence_status_request_handler.h"

#include "messages/presence_and_calls/set_presence_status_response.h"
#include "presence/presence_status_manager.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SetPresenceStatusRequest;
using client_server_protocol::SetPresenceStatusResponse;

namespace network_message_processor_impl {

SetPresenceStatusRequestHandler::SetPresenceStatusRequestHandler(
    const SetPresenceStatusRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetPresenceStatusRequestHandler::handle()
{
    // The session supplies the user id. When it is null the manager is not called, and the
    // response still carries no error.
    if (UserSession *session = userSession())
        context()->presenceStatusManager()->setPresenceStatus(session->userId(),
                                                              m_request.presenceStatus());
    return std::make_unique<SetPresenceStatusResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

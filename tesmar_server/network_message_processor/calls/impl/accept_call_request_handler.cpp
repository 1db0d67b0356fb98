#include "calls/impl/accept_call_request_handler.h"

#include "calls/call_manager.h"
#include "messages/calls/accept_call_response.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"

using client_server_protocol::AcceptCallRequest;
using client_server_protocol::AcceptCallResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

AcceptCallRequestHandler::AcceptCallRequestHandler(const AcceptCallRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> AcceptCallRequestHandler::handle()
{
    UserSession *session = userSession();
    if (session != nullptr && !context()->callManager()->acceptCall(session, m_request.callId()))
        return std::make_unique<AcceptCallResponse>(
            m_request.requestId(),
            ResponseError(QStringLiteral("Network connection to the caller was lost")));
    return std::make_unique<AcceptCallResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

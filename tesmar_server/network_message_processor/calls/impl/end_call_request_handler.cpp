#include "calls/impl/end_call_request_handler.h"

#include "calls/call_manager.h"
#include "messages/calls/end_call_response.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"

using client_server_protocol::EndCallRequest;
using client_server_protocol::EndCallResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

EndCallRequestHandler::EndCallRequestHandler(const EndCallRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> EndCallRequestHandler::handle()
{
    if (UserSession *session = userSession())
        context()->callManager()->endCall(session, m_request.callId());
    return std::make_unique<EndCallResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

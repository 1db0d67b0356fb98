/*
 * Answers a logout and schedules the end of the session behind it.
 */
#include "connection/impl/logout_request_handler.h"

#include "messages/connection/logout_response.h"
#include "sessions/user_session.h"

using client_server_protocol::LogoutRequest;
using client_server_protocol::LogoutResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

LogoutRequestHandler::LogoutRequestHandler(const LogoutRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> LogoutRequestHandler::handle()
{
    // The delete is deferred because the session takes its connections with it: deleted here, it
    // would go before the response is handed back.
    if (UserSession *session = userSession())
        session->deleteLater();
    return std::make_unique<LogoutResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

/*
 * Ties a TCP connection to a session that already exists, given its id. The id must be known to
 * the session pool; it is then written to the connection if that has none, and the status is read
 * back from what the connection holds.
 */
#include "connection/impl/init_connection_request_handler.h"

#include "messages/connection/init_connection_response.h"
#include "server/tesmar_server.h"
#include "sessions/user_session_pool.h"
#include "tcp_connection.h"

using client_server_protocol::InitConnectionRequest;
using client_server_protocol::InitConnectionResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

InitConnectionRequestHandler::InitConnectionRequestHandler(const InitConnectionRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> InitConnectionRequestHandler::handle()
{
    const QByteArray &sessionId = m_request.userSessionId();
    InitConnectionResponse::Status status = InitConnectionResponse::NoSuchUserSessionError;
    if (!sessionId.isEmpty() && context()->userSessionPool()->userSessionById(sessionId)) {
        TcpConnection *connection = tcpConnection();
        // A binding is not replaced: the same id again gives Success, while another valid id
        // leaves the first in place and gives UnknownError.
        if (connection != nullptr && connection->userSessionId().isEmpty())
            connection->setUserSessionId(sessionId);
        status = connection != nullptr && connection->userSessionId() == sessionId
                     ? InitConnectionResponse::Success
                     : InitConnectionResponse::UnknownError;
    }
    return std::make_unique<InitConnectionResponse>(m_request.requestId(), status);
}

} // namespace network_message_processor_impl

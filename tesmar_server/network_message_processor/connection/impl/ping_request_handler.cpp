/*
 * Answers a ping with both clocks and, on a connection bound to a session, files the reported
 * round trip there.
 */
#include "connection/impl/ping_request_handler.h"

#include "messages/connection/ping_response.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "tcp_connection.h"

#include <QDateTime>
#include <QDebug>

using client_server_protocol::PingRequest;
using client_server_protocol::PingResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

PingRequestHandler::PingRequestHandler(const PingRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> PingRequestHandler::handle()
{
    auto response = std::make_unique<PingResponse>(m_request.requestId(),
                                                   m_request.clientTimestampUtcInMillis(),
                                                   QDateTime::currentMSecsSinceEpoch());
    TcpConnection *connection = tcpConnection();
    // A ping is accepted before login too; with no session id there is nowhere to record the
    // figure, and the answer is the same.
    if (connection != nullptr && !connection->userSessionId().isEmpty()) {
        UserSession *session =
            context()->userSessionPool()->userSessionById(connection->userSessionId());
        if (session != nullptr) {
            // The figure is from an earlier ping, since this one has not completed its round trip
            // yet.
            session->pingTimeHistory().append(m_request.previousRoundTripTimeInMillis());
        } else {
            // Logs a hash because the id itself is enough to bind a connection to the session. The
            // ping is still answered.
            qCritical().noquote() << QStringLiteral("UserSession not found by userSessionId=") +
                                         QString::fromLatin1(
                                             client_server_protocol::userSessionIdHash(
                                                 connection->userSessionId())
                                                 .toHex());
        }
    }
    return response;
}

} // namespace network_message_processor_impl

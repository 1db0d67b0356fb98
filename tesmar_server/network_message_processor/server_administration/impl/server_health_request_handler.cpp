/*
 * Collects the state of the running server into one response: a health sample from the probe, the
 * application version, the protocol range, the uptime and the sizes of two pools.
 */
#include "server_administration/impl/server_health_request_handler.h"

#include "connection/impl/handshake_request_handler.h"
#include "health/tesmar_server_health_probe.h"
#include "messages/server_administration/server_health_response.h"
#include "server/tesmar_server.h"
#include "sessions/user_session_pool.h"
#include "tcp_connection_pool.h"

#include <QCoreApplication>
#include <QDateTime>

using client_server_protocol::Response;
using client_server_protocol::ServerHealthRequest;
using client_server_protocol::ServerHealthResponse;

namespace network_message_processor_impl {

ServerHealthRequestHandler::ServerHealthRequestHandler(const ServerHealthRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> ServerHealthRequestHandler::handle()
{
    TesmarServer *server = context();
    // The protocol limits are the handshake handler's own constants, so the answer follows them
    // when they change. The uptime is a difference in milliseconds: a start at 1,000 and a current
    // time of 61,000 give 60,000. The values are read one after the other, so connections may come
    // or go between the two counts.
    return std::make_unique<ServerHealthResponse>(
        m_request.requestId(), server->healthProbe()->health(),
        QCoreApplication::applicationVersion(), HandshakeRequestHandler::minProtocolVersion,
        HandshakeRequestHandler::maxProtocolVersion,
        QDateTime::currentMSecsSinceEpoch() - server->startUtcMillis(),
        server->tcpConnectionPool()->connectionCount(),
        server->userSessionPool()->userSessionCount());
}

} // namespace network_message_processor_impl

#include "connection/impl/handshake_request_handler.h"

#include "engine.h"
#include "messages/connection/handshake_response.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"
#include "tcp_connection.h"

using client_server_protocol::HandshakeRequest;
using client_server_protocol::HandshakeResponse;
using client_server_protocol::NetworkMessageType;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

HandshakeRequestHandler::HandshakeRequestHandler(const HandshakeRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> HandshakeRequestHandler::handle()
{
    // Recorded before the test, so that an unsupported version is known too.
    if (TcpConnection *connection = tcpConnection())
        connection->setClientProtocolVersion(m_request.clientProtocolVersion());
    ResponseError error;
    const qint32 version = m_request.clientProtocolVersion();
    if (version < minProtocolVersion || version > maxProtocolVersion) {
        error = ResponseError(
            QStringLiteral("Unsupported protocol version provided by client: %1; while server "
                           "expects protocol version from %2 to %3")
                .arg(version)
                .arg(minProtocolVersion)
                .arg(maxProtocolVersion));
    }
    return std::make_unique<HandshakeResponse>(
        m_request.requestId(), error, minProtocolVersion, maxProtocolVersion, HostPort(),
        context()->engine()->serverPropertyEngine()->serverId(), NetworkMessageType::allValues());
}

} // namespace network_message_processor_impl

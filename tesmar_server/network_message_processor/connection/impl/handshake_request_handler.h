#pragma once

#include "handlers/request_handler.h"
#include "messages/connection/handshake_request.h"

namespace network_message_processor_impl {

// Agrees on the protocol version; the answer is sent for every version, and the connection
// stays open.
class HandshakeRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    static constexpr qint16 minProtocolVersion = 21;
    static constexpr qint16 maxProtocolVersion = 21;

    explicit HandshakeRequestHandler(const client_server_protocol::HandshakeRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::HandshakeRequest m_request;
};

} // namespace network_message_processor_impl

#pragma once

#include "handlers/request_handler.h"
#include "messages/connection/ping_request.h"

namespace network_message_processor_impl {

// Echoes the client's time with the server's, and records the round trip the client measured
// in its session. Touches no expiry clock.
class PingRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit PingRequestHandler(const client_server_protocol::PingRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::PingRequest m_request;
};

} // namespace network_message_processor_impl

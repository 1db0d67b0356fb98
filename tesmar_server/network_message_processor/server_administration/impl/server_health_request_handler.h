#pragma once

#include "handlers/request_handler.h"
#include "messages/server_administration/server_health_request.h"

namespace network_message_processor_impl {

// A health sample of the running server with its version, protocol range, uptime and counts of
// connections and sessions.
class ServerHealthRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit ServerHealthRequestHandler(const client_server_protocol::ServerHealthRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::ServerHealthRequest m_request;
};

} // namespace network_message_processor_impl

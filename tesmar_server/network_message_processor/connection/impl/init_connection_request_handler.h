#pragma once

#include "handlers/request_handler.h"
#include "messages/connection/init_connection_request.h"

namespace network_message_processor_impl {

// Binds a new connection to an existing session without a new login.
class InitConnectionRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit InitConnectionRequestHandler(
        const client_server_protocol::InitConnectionRequest &request);

    // Success only when the connection is now bound to that session; NoSuchUserSessionError
    // for an unknown or empty id; UnknownError when the connection is bound to another session
    // or has gone.
    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::InitConnectionRequest m_request;
};

} // namespace network_message_processor_impl

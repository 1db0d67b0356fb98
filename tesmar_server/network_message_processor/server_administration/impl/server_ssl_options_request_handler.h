#pragma once

#include "handlers/request_handler.h"
#include "messages/server_administration/server_ssl_options_request.h"

namespace network_message_processor_impl {

// Answers the stored TLS options with the pass phrase left empty.
class ServerSslOptionsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit ServerSslOptionsRequestHandler(
        const client_server_protocol::ServerSslOptionsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::ServerSslOptionsRequest m_request;
};

} // namespace network_message_processor_impl

#pragma once

#include "handlers/request_handler.h"
#include "messages/server_administration/set_server_ssl_options_request.h"

namespace network_message_processor_impl {

// Stores the TLS identity of the listening port once its certificate, key and pass phrase make
// one; the stored pass phrase is kept unless the request says to replace it.
class SetServerSslOptionsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetServerSslOptionsRequestHandler(
        const client_server_protocol::SetServerSslOptionsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetServerSslOptionsRequest m_request;
};

} // namespace network_message_processor_impl

#pragma once

#include "handlers/request_handler.h"
#include "messages/server_administration/set_directory_server_options_request.h"

namespace network_message_processor_impl {

// Stores the directory options as sent; the stored administrator password is kept unless the
// request says to replace it.
class SetDirectoryServerOptionsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetDirectoryServerOptionsRequestHandler(
        const client_server_protocol::SetDirectoryServerOptionsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetDirectoryServerOptionsRequest m_request;
};

} // namespace network_message_processor_impl

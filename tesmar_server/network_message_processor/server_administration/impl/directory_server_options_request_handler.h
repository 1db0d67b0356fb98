#pragma once

#include "handlers/request_handler.h"
#include "messages/server_administration/directory_server_options_request.h"

namespace network_message_processor_impl {

// Answers the stored directory options with the administrator password left empty.
class DirectoryServerOptionsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit DirectoryServerOptionsRequestHandler(
        const client_server_protocol::DirectoryServerOptionsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::DirectoryServerOptionsRequest m_request;
};

} // namespace network_message_processor_impl

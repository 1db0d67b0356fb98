#pragma once

#include "handlers/request_handler.h"
#include "messages/notifications/set_voip_device_token_request.h"

namespace network_message_processor_impl {

// The token the session is rung through when it has no connection.
class SetVoIPDeviceTokenRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetVoIPDeviceTokenRequestHandler(
        const client_server_protocol::SetVoIPDeviceTokenRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetVoIPDeviceTokenRequest m_request;
};

} // namespace network_message_processor_impl

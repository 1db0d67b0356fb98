#pragma once

#include "handlers/request_handler.h"
#include "messages/screen_sharing/set_remote_control_enabled_request.h"

namespace network_message_processor_impl {

// The users who may control the screen the requesting session shares in a room.
class SetRemoteControlEnabledRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetRemoteControlEnabledRequestHandler(
        const client_server_protocol::SetRemoteControlEnabledRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetRemoteControlEnabledRequest m_request;
};

} // namespace network_message_processor_impl

#pragma once

#include "handlers/request_handler.h"
#include "messages/presence_and_calls/set_user_session_settings_request.h"

namespace network_message_processor_impl {

// The echo settings of the requesting session; null settings are refused.
class SetUserSessionSettingsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetUserSessionSettingsRequestHandler(
        const client_server_protocol::SetUserSessionSettingsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetUserSessionSettingsRequest m_request;
};

} // namespace network_message_processor_impl

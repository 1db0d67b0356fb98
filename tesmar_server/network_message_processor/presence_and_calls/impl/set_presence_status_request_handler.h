#pragma once

#include "handlers/request_handler.h"
#include "messages/presence_and_calls/set_presence_status_request.h"

namespace network_message_processor_impl {

// The user's chosen presence status, for all of the user's sessions.
class SetPresenceStatusRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetPresenceStatusRequestHandler(
        const client_server_protocol::SetPresenceStatusRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetPresenceStatusRequest m_request;
};

} // namespace network_message_processor_impl

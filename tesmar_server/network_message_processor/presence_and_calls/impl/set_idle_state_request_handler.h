/*
 * Declares the handler that stores a client's idle flag on its session and answers the request.
 */
#pragma once

#include "handlers/request_handler.h"
#include "messages/presence_and_calls/set_idle_state_request.h"

namespace network_message_processor_impl {

// Whether the requesting session is idle.
class SetIdleStateRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetIdleStateRequestHandler(const client_server_protocol::SetIdleStateRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    // A copy of the request, read in handle() for both the flag and the response's request id.
    client_server_protocol::SetIdleStateRequest m_request;
};

} // namespace network_message_processor_impl

/*
 * Declares the handler that checks a call request, passes it to the call manager and reports the
 * outcome.
 */
#pragma once

#include "handlers/request_handler.h"
#include "messages/presence_and_calls/start_call_request.h"

namespace network_message_processor_impl {

// Rings a member of the call's room.
class StartCallRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit StartCallRequestHandler(const client_server_protocol::StartCallRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    // Held by value; handle() takes the call, room and callee ids from it.
    client_server_protocol::StartCallRequest m_request;
};

} // namespace network_message_processor_impl

/*
 * Declares the handler that turns one nudge request into events, pushes and a response.
 */
#pragma once

#include "handlers/request_handler.h"
#include "messages/presence_and_calls/send_nudge_request.h"

namespace network_message_processor_impl {

// Nudges the chosen members of a room.
class SendNudgeRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SendNudgeRequestHandler(const client_server_protocol::SendNudgeRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    // Held by value, so handle() does not need the constructor's argument to be alive.
    client_server_protocol::SendNudgeRequest m_request;
};

} // namespace network_message_processor_impl

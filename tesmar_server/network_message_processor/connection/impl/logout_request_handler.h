#pragma once

#include "handlers/request_handler.h"
#include "messages/connection/logout_request.h"

namespace network_message_processor_impl {

// Ends the requester's session, and with it every connection bound to it, in the next
// event-loop turn.
class LogoutRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit LogoutRequestHandler(const client_server_protocol::LogoutRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::LogoutRequest m_request;
};

} // namespace network_message_processor_impl

#pragma once

#include "handlers/request_handler.h"
#include "messages/calls/accept_call_request.h"

namespace network_message_processor_impl {

// Answers a call on behalf of the requesting session.
class AcceptCallRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit AcceptCallRequestHandler(const client_server_protocol::AcceptCallRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::AcceptCallRequest m_request;
};

} // namespace network_message_processor_impl

#pragma once

#include "handlers/request_handler.h"
#include "messages/calls/end_call_request.h"

namespace network_message_processor_impl {

// Ends or declines a call.
class EndCallRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit EndCallRequestHandler(const client_server_protocol::EndCallRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::EndCallRequest m_request;
};

} // namespace network_message_processor_impl

#pragma once

#include "handlers/request_handler.h"
#include "messages/presence_and_calls/ping_times_request.h"

namespace network_message_processor_impl {

// The newest ping times of every session of the users the requester shares rooms with.
class PingTimesRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit PingTimesRequestHandler(const client_server_protocol::PingTimesRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::PingTimesRequest m_request;
};

} // namespace network_message_processor_impl

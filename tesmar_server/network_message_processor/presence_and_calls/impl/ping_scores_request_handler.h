#pragma once

#include "handlers/request_handler.h"
#include "messages/presence_and_calls/ping_scores_request.h"

namespace network_message_processor_impl {

// The ping scores of the connected sessions of the users the requester shares rooms with.
class PingScoresRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit PingScoresRequestHandler(const client_server_protocol::PingScoresRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::PingScoresRequest m_request;
};

} // namespace network_message_processor_impl

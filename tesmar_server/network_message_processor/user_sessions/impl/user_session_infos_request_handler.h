#pragma once

#include "handlers/request_handler.h"
#include "messages/user_sessions/user_session_infos_request.h"

namespace network_message_processor_impl {

// Lists the sessions of a user, in the pool's order.
class UserSessionInfosRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit UserSessionInfosRequestHandler(
        const client_server_protocol::UserSessionInfosRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::UserSessionInfosRequest m_request;
};

} // namespace network_message_processor_impl

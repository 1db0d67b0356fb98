#pragma once

#include "handlers/request_handler.h"
#include "messages/user_sessions/delete_user_session_request.h"

namespace network_message_processor_impl {

// Ends a session named by its id hash, in the next event-loop turn: one of the requester's own,
// or any for an administrator. An unknown hash is no error.
class DeleteUserSessionRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit DeleteUserSessionRequestHandler(
        const client_server_protocol::DeleteUserSessionRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::DeleteUserSessionRequest m_request;
};

} // namespace network_message_processor_impl

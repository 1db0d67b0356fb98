#pragma once

#include "handlers/request_handler.h"
#include "messages/user_administration/force_user_to_change_its_password_request.h"

namespace network_message_processor_impl {

// Gives a user a temporary password, answered in clear, that he must change; not with a directory
// server.
class ForceUserToChangeItsPasswordRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit ForceUserToChangeItsPasswordRequestHandler(
        const client_server_protocol::ForceUserToChangeItsPasswordRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::ForceUserToChangeItsPasswordRequest m_request;
};

} // namespace network_message_processor_impl

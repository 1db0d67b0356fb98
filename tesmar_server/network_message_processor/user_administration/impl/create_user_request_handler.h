#pragma once

#include "handlers/request_handler.h"
#include "messages/user_administration/create_user_request.h"

namespace network_message_processor_impl {

// An active user who is not an administrator, answered as stored without the password hash.
class CreateUserRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit CreateUserRequestHandler(const client_server_protocol::CreateUserRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::CreateUserRequest m_request;
};

} // namespace network_message_processor_impl

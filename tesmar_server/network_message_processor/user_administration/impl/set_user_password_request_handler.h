#pragma once

#include "handlers/request_handler.h"
#include "messages/user_administration/set_user_password_request.h"

namespace network_message_processor_impl {

// A new password; users who are not administrators give their current one.
class SetUserPasswordRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetUserPasswordRequestHandler(
        const client_server_protocol::SetUserPasswordRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetUserPasswordRequest m_request;
};

} // namespace network_message_processor_impl

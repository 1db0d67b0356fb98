#pragma once

#include "handlers/request_handler.h"
#include "messages/user_administration/set_user_name_request.h"

namespace network_message_processor_impl {

// Gives a user a name that no user bears yet.
class SetUserNameRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetUserNameRequestHandler(const client_server_protocol::SetUserNameRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetUserNameRequest m_request;
};

} // namespace network_message_processor_impl

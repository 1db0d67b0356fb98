#pragma once

#include "handlers/request_handler.h"
#include "messages/self_registration/user_self_registration_request.h"

namespace network_message_processor_impl {

// Creates an ordinary active account, with the verified e-mail address when the options ask for
// one.
class UserSelfRegistrationRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit UserSelfRegistrationRequestHandler(
        const client_server_protocol::UserSelfRegistrationRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::UserSelfRegistrationRequest m_request;
};

} // namespace network_message_processor_impl

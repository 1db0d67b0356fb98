#pragma once

#include "handlers/request_handler.h"
#include "messages/self_registration/user_self_registration_requirements_request.h"

namespace network_message_processor_impl {

// Whether self-registration is open and whether it needs a verified e-mail address.
class UserSelfRegistrationRequirementsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit UserSelfRegistrationRequirementsRequestHandler(
        const client_server_protocol::UserSelfRegistrationRequirementsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::UserSelfRegistrationRequirementsRequest m_request;
};

} // namespace network_message_processor_impl

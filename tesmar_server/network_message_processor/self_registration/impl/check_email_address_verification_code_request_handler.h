#pragma once

#include "handlers/request_handler.h"
#include "messages/self_registration/check_email_address_verification_code_request.h"

namespace network_message_processor_impl {

// Whether a code is the live one of a user name and an e-mail address; the code stays.
class CheckEmailAddressVerificationCodeRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit CheckEmailAddressVerificationCodeRequestHandler(
        const client_server_protocol::CheckEmailAddressVerificationCodeRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::CheckEmailAddressVerificationCodeRequest m_request;
};

} // namespace network_message_processor_impl

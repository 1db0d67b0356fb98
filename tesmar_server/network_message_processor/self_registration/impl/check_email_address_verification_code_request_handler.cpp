#include "self_registration/impl/check_email_address_verification_code_request_handler.h"

#include "dispatch/impl/network_message_processor_impl.h"
#include "messages/self_registration/check_email_address_verification_code_response.h"
#include "self_registration/impl/email_address_verification_data_pool.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

CheckEmailAddressVerificationCodeRequestHandler::CheckEmailAddressVerificationCodeRequestHandler(
    const CheckEmailAddressVerificationCodeRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> CheckEmailAddressVerificationCodeRequestHandler::handle()
{
    const EmailAddressVerificationData entry =
        processor()->emailAddressVerificationDataPool()->findDataByUserName(m_request.userName());
    return std::make_unique<CheckEmailAddressVerificationCodeResponse>(
        m_request.requestId(), entry.matches(m_request.userName(), m_request.emailAddress(),
                                             m_request.verificationCode()));
}

} // namespace network_message_processor_impl

#include "check_email_address_verification_code_request.h"
#include "check_email_address_verification_code_response.h"
#include "is_user_name_available_request.h"
#include "is_user_name_available_response.h"
#include "network_message_registry.h"
#include "send_email_address_verification_code_request.h"
#include "send_email_address_verification_code_response.h"
#include "user_self_registration_request.h"
#include "user_self_registration_requirements_request.h"
#include "user_self_registration_requirements_response.h"
#include "user_self_registration_response.h"

namespace client_server_protocol::network_message_registry_impl {

// Self-registration before login: its rules, user names, e-mail verification codes.
QList<NetworkMessageRegistry::Entry> selfRegistrationMessageEntries()
{
    using Registry = NetworkMessageRegistry;
    return {
        Registry::message<IsUserNameAvailableRequest>(),
        Registry::message<IsUserNameAvailableResponse>(),
        Registry::message<UserSelfRegistrationRequirementsRequest>(),
        Registry::message<UserSelfRegistrationRequirementsResponse>(),
        Registry::message<UserSelfRegistrationRequest>(),
        Registry::message<UserSelfRegistrationResponse>(),
        Registry::message<SendEmailAddressVerificationCodeRequest>(),
        Registry::message<SendEmailAddressVerificationCodeResponse>(),
        Registry::message<CheckEmailAddressVerificationCodeRequest>(),
        Registry::message<CheckEmailAddressVerificationCodeResponse>(),
    };
}

} // namespace client_server_protocol::network_message_registry_impl

#include "dispatch/impl/request_handler_registry.h"
#include "self_registration/impl/check_email_address_verification_code_request_handler.h"
#include "self_registration/impl/is_user_name_available_request_handler.h"
#include "self_registration/impl/send_email_address_verification_code_request_handler.h"
#include "self_registration/impl/user_self_registration_options_request_handler.h"
#include "self_registration/impl/user_self_registration_request_handler.h"
#include "self_registration/impl/user_self_registration_requirements_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// User name availability, self-registration, e-mail address verification and their options.
QList<RequestHandlerEntry> selfRegistrationHandlerEntries()
{
    using E = RequestHandlerEntry;
    return {
        E::preLogin<IsUserNameAvailableRequest, IsUserNameAvailableRequestHandler>(),
        E::preLogin<UserSelfRegistrationRequirementsRequest,
                    UserSelfRegistrationRequirementsRequestHandler>(),
        E::preLogin<UserSelfRegistrationRequest, UserSelfRegistrationRequestHandler>(),
        E::preLogin<SendEmailAddressVerificationCodeRequest,
                    SendEmailAddressVerificationCodeRequestHandler>(),
        E::preLogin<CheckEmailAddressVerificationCodeRequest,
                    CheckEmailAddressVerificationCodeRequestHandler>(),
        E::session<UserSelfRegistrationOptionsRequest, UserSelfRegistrationOptionsRequestHandler>(),
        E::session<SetUserSelfRegistrationOptionsRequest,
                   SetUserSelfRegistrationOptionsRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

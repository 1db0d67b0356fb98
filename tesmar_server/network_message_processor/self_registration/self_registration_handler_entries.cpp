#include "dispatch/impl/request_handler_registry.h"
#include "self_registration/impl/check_email_address_verification_code_request_handler.h"
#include "self_registration/impl/is_user_name_available_request_handler.h"
#include "self_registration/impl/send_email_address_verification_code_request_handler.h"
#include "self_registration/impl/user_self_registration_request_handler.h"
#include "self_registration/impl/user_self_registration_requirements_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// User name availability, self-registration and e-mail address verification. Only the
// availability has a rule: the permission check grants a logged-in user's; the other requests
// are unexpected to it.
QList<RequestHandlerEntry> selfRegistrationHandlerEntries()
{
    return {
        RequestHandlerEntry::preLogin<IsUserNameAvailableRequest,
                                      IsUserNameAvailableRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::preLogin<UserSelfRegistrationRequirementsRequest,
                                      UserSelfRegistrationRequirementsRequestHandler>(),
        RequestHandlerEntry::preLogin<UserSelfRegistrationRequest,
                                      UserSelfRegistrationRequestHandler>(),
        RequestHandlerEntry::preLogin<SendEmailAddressVerificationCodeRequest,
                                      SendEmailAddressVerificationCodeRequestHandler>(),
        RequestHandlerEntry::preLogin<CheckEmailAddressVerificationCodeRequest,
                                      CheckEmailAddressVerificationCodeRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

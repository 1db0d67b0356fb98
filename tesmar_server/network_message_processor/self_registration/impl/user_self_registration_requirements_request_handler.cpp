/*
 * Tells a peer what registration currently asks for, by copying two flags of the stored options
 * into the answer.
 */
#include "self_registration/impl/user_self_registration_requirements_request_handler.h"

#include "engine.h"
#include "messages/self_registration/user_self_registration_requirements_response.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

UserSelfRegistrationRequirementsRequestHandler::UserSelfRegistrationRequirementsRequestHandler(
    const UserSelfRegistrationRequirementsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> UserSelfRegistrationRequirementsRequestHandler::handle()
{
    // Read anew for each request, so a change made by an administrator shows in the next answer
    // without a new connection.
    const UserSelfRegistrationOptions options =
        context()->engine()->serverPropertyEngine()->userSelfRegistrationOptions();
    return std::make_unique<UserSelfRegistrationRequirementsResponse>(
        m_request.requestId(), options.isUserSelfRegistrationEnabled(),
        options.isEmailVerificationRequired());
}

} // namespace network_message_processor_impl

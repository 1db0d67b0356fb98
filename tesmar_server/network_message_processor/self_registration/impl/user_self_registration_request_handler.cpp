/*
 * Creates an account for a peer that registers itself. The checks run in a fixed order and the
 * first one that fails decides the answer: registration open, user name, password, then the mailed
 * code if the options ask for one. A user id is drawn only after they have passed, so a refused
 * request uses up no id.
 */
#include "self_registration/impl/user_self_registration_request_handler.h"

#include "dispatch/impl/network_message_processor_impl.h"
#include "engine.h"
#include "handlers/created_user_check.h"
#include "messages/self_registration/user_self_registration_response.h"
#include "records/user.h"
#include "self_registration/impl/email_address_verification_data_pool.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"
#include "tesmar_user_name_input_validator.h"
#include "users/user_engine.h"
#include "validators/password_input_validator.h"

#include <QDateTime>

using namespace client_server_protocol;

namespace network_message_processor_impl {

UserSelfRegistrationRequestHandler::UserSelfRegistrationRequestHandler(
    const UserSelfRegistrationRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> UserSelfRegistrationRequestHandler::handle()
{
    const auto answer = [this](UserSelfRegistrationError error) {
        return std::make_unique<UserSelfRegistrationResponse>(m_request.requestId(), error);
    };
    Engine *engine = context()->engine();
    const UserSelfRegistrationOptions options =
        engine->serverPropertyEngine()->userSelfRegistrationOptions();
    if (!options.isUserSelfRegistrationEnabled())
        return answer(UserSelfRegistrationError::UserSelfRegistrationDisabled);
    // A name already in use fails here too, which is why the validator needs the engine: a second
    // "bob" gets InvalidUserName.
    if (!TesmarUserNameInputValidator(engine).validate(m_request.userName()).isValid())
        return answer(UserSelfRegistrationError::InvalidUserName);
    if (!PasswordInputValidator(true).validate(m_request.password()).isValid())
        return answer(UserSelfRegistrationError::InvalidPassword);

    // Stays empty when no verification is required; the address in the request is then ignored.
    UserProperties properties;
    if (options.isEmailVerificationRequired()) {
        const EmailAddressVerificationData entry =
            processor()->emailAddressVerificationDataPool()->findDataByUserName(
                m_request.userName());
        // With no pending code for this name the entry is null, and the request is refused here.
        if (!entry.matches(m_request.userName(), m_request.emailAddress(),
                           m_request.verificationCode()))
            return answer(UserSelfRegistrationError::EmailAddressVerificationFailed);
        // Taken from the pool's entry, so the account gets the address the code was made for.
        properties.setEmailAddress(entry.emailAddress());
    }

    UserEngine *userEngine = engine->userEngine();
    const qint64 userId = userEngine->generateUserId();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const User user(userId, m_request.userName(), User::calculatePasswordHash(m_request.password()),
                    UserStatus::Active, false, properties, now, now);
    userEngine->createUser(user);
    // The stored user is read back and compared, since nothing above tells whether the creation
    // worked. If the drawn id already belongs to somebody else, the lookup finds that user and the
    // comparison fails.
    if (!isCreatedUser(userEngine->userById(userId), user))
        return answer(UserSelfRegistrationError::CannotCreateUserInDatabase);
    return answer(UserSelfRegistrationError::NoError);
}

} // namespace network_message_processor_impl

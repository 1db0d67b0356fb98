/*
 * Puts a password change through checks in a fixed order and stores it only when they have passed:
 * the target user, the requester, the current password for users who are not administrators, then
 * the new password. The first failure ends the request with its own error text before anything is
 * written. Refusals and success alike carry the target's id.
 */
#include "user_administration/impl/set_user_password_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "handlers/impl/changed_user.h"
#include "messages/user_administration/set_user_password_response.h"
#include "records/user.h"
#include "server/tesmar_server.h"
#include "users/user_engine.h"
#include "validators/password_input_validator.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

SetUserPasswordRequestHandler::SetUserPasswordRequestHandler(const SetUserPasswordRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetUserPasswordRequestHandler::handle()
{
    UserEngine *userEngine = context()->engine()->userEngine();
    const qint32 requestId = m_request.requestId();
    const qint64 targetId = m_request.userId();
    const auto refused = [&](const QString &text) {
        return std::make_unique<SetUserPasswordResponse>(requestId, ResponseError(text), targetId);
    };
    const User target = userEngine->userById(targetId);
    if (target.isNull())
        return refused(userNotFoundErrorText(targetId));
    // The requester's role is looked up while handling the request, so the handler does not rely
    // on what held at login.
    const User requester = userEngine->userById(userId());
    if (requester.isNull())
        return refused(userNotFoundErrorText(userId()));
    if (!requester.isAdmin() &&
        !User::checkPassword(m_request.currentPassword(), target.passwordHash())) {
        return refused(
            QStringLiteral("Provided current password and real current password do not match."));
    }
    // Runs after the current password is checked, so a request that fails both checks gets the
    // mismatch text.
    const InputValidationResult password =
        PasswordInputValidator(true).validate(m_request.newPassword());
    if (!password.isValid())
        return refused(password.message());
    userEngine->updateUser(userWithPassword(target, m_request.newPassword(), false));
    return std::make_unique<SetUserPasswordResponse>(requestId, ResponseError(), targetId);
}

} // namespace network_message_processor_impl

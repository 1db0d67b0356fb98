#include "user_administration/impl/force_user_to_change_its_password_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "handlers/impl/changed_user.h"
#include "messages/user_administration/force_user_to_change_its_password_response.h"
#include "options/directory_server_options.h"
#include "records/user.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"
#include "users/user_engine.h"
#include "util/random_util.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

ForceUserToChangeItsPasswordRequestHandler::ForceUserToChangeItsPasswordRequestHandler(
    const ForceUserToChangeItsPasswordRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> ForceUserToChangeItsPasswordRequestHandler::handle()
{
    Engine *engine = context()->engine();
    const qint32 requestId = m_request.requestId();
    const qint64 targetId = m_request.userId();
    if (engine->serverPropertyEngine()->directoryServerOptions().isDirectoryServerEnabled()) {
        return std::make_unique<ForceUserToChangeItsPasswordResponse>(
            requestId,
            ResponseError(
                QStringLiteral("User password reset is not available when using Directory Server")),
            targetId, QString());
    }
    const User user = engine->userEngine()->userById(targetId);
    if (user.isNull()) {
        return std::make_unique<ForceUserToChangeItsPasswordResponse>(
            requestId, ResponseError(userNotFoundErrorText(targetId)), targetId, QString());
    }
    const QString temporaryPassword = QString::fromLatin1(generateRandomBytes(16).toHex());
    engine->userEngine()->updateUser(userWithPassword(user, temporaryPassword, true));
    return std::make_unique<ForceUserToChangeItsPasswordResponse>(requestId, ResponseError(),
                                                                  targetId, temporaryPassword);
}

} // namespace network_message_processor_impl

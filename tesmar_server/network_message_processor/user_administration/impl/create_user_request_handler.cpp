#include "user_administration/impl/create_user_request_handler.h"

#include "engine.h"
#include "handlers/created_user_check.h"
#include "messages/user_administration/create_user_response.h"
#include "records/user.h"
#include "records/user_list_util.h"
#include "server/tesmar_server.h"
#include "tesmar_user_name_input_validator.h"
#include "users/user_engine.h"
#include "validators/password_input_validator.h"

#include <QDateTime>

using namespace client_server_protocol;

namespace network_message_processor_impl {

CreateUserRequestHandler::CreateUserRequestHandler(const CreateUserRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> CreateUserRequestHandler::handle()
{
    Engine *engine = context()->engine();
    const qint32 requestId = m_request.requestId();
    const InputValidationResult name =
        TesmarUserNameInputValidator(engine).validate(m_request.userName());
    if (!name.isValid())
        return std::make_unique<CreateUserResponse>(requestId, ResponseError(name.message()),
                                                    User());
    const InputValidationResult password =
        PasswordInputValidator(true).validate(m_request.password());
    if (!password.isValid()) {
        return std::make_unique<CreateUserResponse>(requestId, ResponseError(password.message()),
                                                    User());
    }
    UserEngine *userEngine = engine->userEngine();
    const qint64 userId = userEngine->generateUserId();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const User user(userId, m_request.userName(), User::calculatePasswordHash(m_request.password()),
                    UserStatus::Active, false, m_request.userProperties(), now, now);
    userEngine->createUser(user);
    QList<User> created{userEngine->userById(userId)};
    if (!isCreatedUser(created.constFirst(), user)) {
        return std::make_unique<CreateUserResponse>(
            requestId, ResponseError(QStringLiteral("Cannot create user")), User());
    }
    UserListUtil::clearPasswordHashes(created);
    return std::make_unique<CreateUserResponse>(requestId, ResponseError(), created.constFirst());
}

} // namespace network_message_processor_impl

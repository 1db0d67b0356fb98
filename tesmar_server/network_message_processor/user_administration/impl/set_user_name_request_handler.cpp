#include "user_administration/impl/set_user_name_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "handlers/impl/changed_user.h"
#include "messages/user_administration/set_user_name_response.h"
#include "records/user.h"
#include "server/tesmar_server.h"
#include "tesmar_user_name_input_validator.h"
#include "users/user_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

SetUserNameRequestHandler::SetUserNameRequestHandler(const SetUserNameRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetUserNameRequestHandler::handle()
{
    Engine *engine = context()->engine();
    const qint32 requestId = m_request.requestId();
    const qint64 targetId = m_request.userId();
    const User user = engine->userEngine()->userById(targetId);
    if (user.isNull()) {
        return std::make_unique<SetUserNameResponse>(
            requestId, ResponseError(userNotFoundErrorText(targetId)), targetId);
    }
    const InputValidationResult name =
        TesmarUserNameInputValidator(engine).validate(m_request.userName());
    if (!name.isValid())
        return std::make_unique<SetUserNameResponse>(requestId, ResponseError(name.message()),
                                                     targetId);
    engine->userEngine()->updateUser(changedUser(user, m_request.userName(), user.passwordHash(),
                                                 user.status(), user.isAdmin(), user.properties()));
    return std::make_unique<SetUserNameResponse>(requestId, ResponseError(), targetId);
}

} // namespace network_message_processor_impl

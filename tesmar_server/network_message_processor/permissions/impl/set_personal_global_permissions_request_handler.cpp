#include "permissions/impl/set_personal_global_permissions_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "handlers/impl/changed_user.h"
#include "messages/permissions/set_personal_global_permissions_response.h"
#include "records/user.h"
#include "server/tesmar_server.h"
#include "users/user_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

SetPersonalGlobalPermissionsRequestHandler::SetPersonalGlobalPermissionsRequestHandler(
    const SetPersonalGlobalPermissionsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetPersonalGlobalPermissionsRequestHandler::handle()
{
    UserEngine *userEngine = context()->engine()->userEngine();
    const User user = userEngine->userById(m_request.userId());
    if (user.isNull()) {
        return std::make_unique<SetPersonalGlobalPermissionsResponse>(
            m_request.requestId(), ResponseError(userNotFoundErrorText(m_request.userId())));
    }
    UserProperties properties = user.properties();
    properties.setPersonalGlobalPermissions(m_request.personalGlobalPermissions());
    userEngine->updateUser(changedUser(user, user.userName(), user.passwordHash(), user.status(),
                                       user.isAdmin(), properties));
    return std::make_unique<SetPersonalGlobalPermissionsResponse>(m_request.requestId(),
                                                                  ResponseError());
}

} // namespace network_message_processor_impl

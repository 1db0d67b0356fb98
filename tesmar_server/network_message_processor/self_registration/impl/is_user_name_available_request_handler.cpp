#include "self_registration/impl/is_user_name_available_request_handler.h"

#include "engine.h"
#include "messages/self_registration/is_user_name_available_response.h"
#include "server/tesmar_server.h"
#include "users/user_engine.h"
#include "validators/user_name_input_validator.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

IsUserNameAvailableRequestHandler::IsUserNameAvailableRequestHandler(
    const IsUserNameAvailableRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> IsUserNameAvailableRequestHandler::handle()
{
    const QString &userName = m_request.userName();
    const bool isAvailable = UserNameInputValidator().validate(userName).isValid() &&
                             context()->engine()->userEngine()->userByName(userName).isNull();
    return std::make_unique<IsUserNameAvailableResponse>(m_request.requestId(), isAvailable);
}

} // namespace network_message_processor_impl

#include "synchronisation/impl/users_by_user_ids_request_handler.h"

#include "engine.h"
#include "handlers/impl/users_for_requester.h"
#include "messages/synchronisation/users_by_user_ids_response.h"
#include "server/tesmar_server.h"
#include "users/user_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

UsersByUserIdsRequestHandler::UsersByUserIdsRequestHandler(const UsersByUserIdsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> UsersByUserIdsRequestHandler::handle()
{
    Engine *engine = context()->engine();
    return std::make_unique<UsersByUserIdsResponse>(
        m_request.requestId(),
        usersForRequester(engine, userId(),
                          engine->userEngine()->usersByUserIds(m_request.userIds()).users()));
}

} // namespace network_message_processor_impl

#include "user_administration/impl/search_user_request_handler.h"

#include "engine.h"
#include "handlers/impl/users_for_requester.h"
#include "messages/user_administration/search_user_response.h"
#include "records/user_list_util.h"
#include "server/tesmar_server.h"
#include "users/user_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

namespace {

const int maxFoundUsers = 5;

} // namespace

SearchUserRequestHandler::SearchUserRequestHandler(const SearchUserRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SearchUserRequestHandler::handle()
{
    Engine *engine = context()->engine();
    const QList<User> found = UserListUtil::search(engine->userEngine()->allUsers().users(),
                                                   m_request.searchPhrase(), maxFoundUsers);
    return std::make_unique<SearchUserResponse>(m_request.requestId(),
                                                usersForRequester(engine, userId(), found));
}

} // namespace network_message_processor_impl

#include "user_sessions/impl/user_session_infos_request_handler.h"

#include "messages/user_sessions/user_session_infos_response.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::UserSessionInfosRequest;
using client_server_protocol::UserSessionInfosResponse;

namespace network_message_processor_impl {

UserSessionInfosRequestHandler::UserSessionInfosRequestHandler(
    const UserSessionInfosRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> UserSessionInfosRequestHandler::handle()
{
    UserSessionInfoList infos;
    for (const UserSession *session :
         context()->userSessionPool()->userSessionsByUserId(m_request.userId()))
        infos.append(session->userSessionInfo());
    return std::make_unique<UserSessionInfosResponse>(m_request.requestId(), ResponseError(),
                                                      m_request.userId(), infos);
}

} // namespace network_message_processor_impl

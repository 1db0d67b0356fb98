#include "user_sessions/impl/delete_user_session_request_handler.h"

#include "engine.h"
#include "messages/user_sessions/delete_user_session_response.h"
#include "permission.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "users/user_engine.h"

using client_server_protocol::DeleteUserSessionRequest;
using client_server_protocol::DeleteUserSessionResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

DeleteUserSessionRequestHandler::DeleteUserSessionRequestHandler(
    const DeleteUserSessionRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> DeleteUserSessionRequestHandler::handle()
{
    const bool isAdmin = context()->engine()->userEngine()->userById(userId()).isAdmin();
    UserSession *session =
        context()->userSessionPool()->userSessionByIdHash(m_request.userSessionIdHash());
    ResponseError error;
    if (session != nullptr) {
        if (session->userId() == userId() || isAdmin)
            session->deleteLater();
        else
            error = ResponseError(Permission(false, QString()).toString());
    }
    return std::make_unique<DeleteUserSessionResponse>(m_request.requestId(), error);
}

} // namespace network_message_processor_impl

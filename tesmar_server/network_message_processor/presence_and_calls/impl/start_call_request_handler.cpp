/*
 * Starts a call from the requesting session to one member of a room. The checks run in order,
 * session, membership, then the call manager, and the first that fails ends the request with its
 * own error text.
 */
#include "presence_and_calls/impl/start_call_request_handler.h"

#include "calls/call_manager.h"
#include "engine.h"
#include "messages/presence_and_calls/start_call_response.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::StartCallRequest;
using client_server_protocol::StartCallResponse;

namespace network_message_processor_impl {

StartCallRequestHandler::StartCallRequestHandler(const StartCallRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> StartCallRequestHandler::handle()
{
    // Builds the response for both outcomes: an empty text stands for success, so a failure must
    // pass a non-empty one.
    const auto answer = [this](const QString &errorText) {
        return std::make_unique<StartCallResponse>(m_request.requestId(),
                                                   errorText.isEmpty() ? ResponseError()
                                                                       : ResponseError(errorText));
    };
    UserSession *session = userSession();
    // The call manager is given the caller's session itself, so without one there is no call to
    // start.
    if (session == nullptr)
        return answer(QStringLiteral("Session not found"));
    // Nobody may ring, or push to, a user outside the room.
    if (!context()
             ->engine()
             ->userToRoomRelationEngine()
             ->userIdsByRoomId(m_request.roomId())
             .contains(m_request.calleeUserId()))
        return answer(QStringLiteral("The callee is not a member of the room"));
    // Reached only for a callee in the room. A false result is reported to the caller as the
    // callee having no connection.
    if (!context()->callManager()->startCall(session, m_request.callId(), m_request.roomId(),
                                             m_request.calleeUserId()))
        return answer(QStringLiteral("No network connection to the callee"));
    return answer(QString());
}

} // namespace network_message_processor_impl

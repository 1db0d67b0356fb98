/*
 * Answers with ping scores keyed by user id, gathered from the sessions of the requester's room
 * mates that have a live TCP connection.
 */
#include "presence_and_calls/impl/ping_scores_request_handler.h"

#include "messages/presence_and_calls/ping_scores_response.h"
#include "presence_and_calls/impl/mutual_room_user_sessions.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"
#include "tcp_connection_pool.h"

using client_server_protocol::PingScoresRequest;
using client_server_protocol::PingScoresResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

PingScoresRequestHandler::PingScoresRequestHandler(const PingScoresRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> PingScoresRequestHandler::handle()
{
    // A multimap, because one user may have several connected sessions and each adds its own
    // score.
    QMultiMap<qint64, PingScore> pingScores;
    for (const UserSession *session : mutualRoomUserSessions(context(), userId())) {
        // A session can outlive its connection, as a mobile one does; without this check it would
        // add a score though nobody is connected.
        if (!context()
                 ->tcpConnectionPool()
                 ->tcpConnectionsByUserSessionId(session->userSessionId())
                 .isEmpty())
            pingScores.insert(session->userId(), session->pingTimeHistory().pingScore());
    }
    return std::make_unique<PingScoresResponse>(m_request.requestId(), pingScores);
}

} // namespace network_message_processor_impl

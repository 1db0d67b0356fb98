/*
 * Answers with recent ping times for the sessions of the requester's room mates, one list per
 * session, whether or not the session is connected.
 */
#include "presence_and_calls/impl/ping_times_request_handler.h"

#include "messages/presence_and_calls/ping_times_response.h"
#include "presence_and_calls/impl/mutual_room_user_sessions.h"
#include "sessions/user_session.h"

using client_server_protocol::PingTimesRequest;
using client_server_protocol::PingTimesResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

PingTimesRequestHandler::PingTimesRequestHandler(const PingTimesRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> PingTimesRequestHandler::handle()
{
    PingTimes pingTimes;
    // The requested maximum goes to lastTimes() for each session; with 0 a session still gets an
    // entry, with an empty list.
    for (const UserSession *session : mutualRoomUserSessions(context(), userId()))
        pingTimes.insert(session->userId(),
                         session->pingTimeHistory().lastTimes(m_request.maxPingTimesCount()));
    return std::make_unique<PingTimesResponse>(m_request.requestId(), pingTimes);
}

} // namespace network_message_processor_impl

/*
 * Delivers a nudge in two ways: as an event over the open connections of the chosen room members,
 * and through push notifications. The response carries no error, even if some chosen users are not
 * members.
 */
#include "presence_and_calls/impl/send_nudge_request_handler.h"

#include "connections/tcp_connection_finder.h"
#include "engine.h"
#include "messages/presence_and_calls/nudge_event.h"
#include "messages/presence_and_calls/send_nudge_response.h"
#include "push_notifications/send_nudge_push_notifications.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"
#include "tcp_connection_list.h"

using client_server_protocol::NudgeEvent;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SendNudgeRequest;
using client_server_protocol::SendNudgeResponse;

namespace network_message_processor_impl {

SendNudgeRequestHandler::SendNudgeRequestHandler(const SendNudgeRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SendNudgeRequestHandler::handle()
{
    // Membership is read once, before the loop, and decides who gets the event.
    const FlatSet<qint64> members =
        context()->engine()->userToRoomRelationEngine()->userIdsByRoomId(m_request.roomId());
    const NudgeEvent event(m_request.roomId(), userId());
    const TcpConnectionFinder finder(context());
    for (const qint64 nudgedUserId : m_request.userIds()) {
        // The ids come from the client, so one from outside the room is skipped without failing
        // the request for the others.
        if (members.contains(nudgedUserId))
            finder.byUserId(nudgedUserId).sendToClients(event);
    }
    // The requested ids are passed on unfiltered here, together with the room id.
    sendNudgePushNotifications(context(), m_request.roomId(), userId(), m_request.userIds());
    return std::make_unique<SendNudgeResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

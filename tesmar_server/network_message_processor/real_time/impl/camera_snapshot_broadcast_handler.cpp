/*
 * Checks that a snapshot names the session's own user, then sends it unchanged to the connections
 * of users who share a room with that user.
 */
#include "real_time/impl/camera_snapshot_broadcast_handler.h"

#include "connections/tcp_connection_finder.h"
#include "engine.h"
#include "messages/connection/server_error_event.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"
#include "tcp_connection.h"

namespace network_message_processor_impl {

void CameraSnapshotBroadcastHandler::handle(
    const client_server_protocol::CameraSnapshotBroadcast &message, TesmarServer *context,
    UserSession *session, TcpConnection *connection)
{
    // A mismatch is answered on the sending connection alone, and nothing is relayed.
    if (message.userId() != session->userId()) {
        connection->sendToClient(client_server_protocol::ServerErrorEvent(
            QStringLiteral("session->userId() != broadcast.userId()")));
        return;
    }
    // Being a set, it holds a user once even when several rooms are shared.
    const FlatSet<qint64> userIds =
        context->engine()->userToRoomRelationEngine()->userIdsByMutualRooms(session->userId());
    TcpConnectionFinder(context).byUserIds(userIds.values()).sendToClients(message);
}

} // namespace network_message_processor_impl

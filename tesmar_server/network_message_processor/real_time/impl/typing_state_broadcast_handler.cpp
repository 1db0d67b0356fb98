/*
 * Drops a typing state that names another user, without an answer, and relays the rest to the
 * room's connections except those of the sending session.
 */
#include "real_time/impl/typing_state_broadcast_handler.h"

#include "connections/tcp_connection_finder.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"

namespace network_message_processor_impl {

void TypingStateBroadcastHandler::handle(
    const client_server_protocol::TypingStateBroadcast &message, TesmarServer *context,
    UserSession *session, TcpConnection *)
{
    if (message.userId() != session->userId())
        return;
    TcpConnectionList connections = TcpConnectionFinder(context).byRoomId(message.roomId());
    // Removal is by session and not by user, so connections of the same user's other sessions stay
    // in the list.
    connections.removeAllByUserSessionId(session->userSessionId());
    connections.sendToClients(message);
}

} // namespace network_message_processor_impl

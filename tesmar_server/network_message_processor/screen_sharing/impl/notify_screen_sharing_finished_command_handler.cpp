#include "screen_sharing/impl/notify_screen_sharing_finished_command_handler.h"

#include "connections/tcp_connection_finder.h"
#include "messages/presence_and_calls/screen_sharing_finished_event.h"
#include "remote_control/remote_control_access_keeper.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"

namespace network_message_processor_impl {

void NotifyScreenSharingFinishedCommandHandler::handle(
    const client_server_protocol::NotifyScreenSharingFinishedCommand &message,
    TesmarServer *context, UserSession *session, TcpConnection *)
{
    session->remoteControlAccessKeeper()->onScreenSharingFinished(message.roomId());
    TcpConnectionList connections = TcpConnectionFinder(context).byRoomId(message.roomId());
    if (!session->userSessionSettings().isScreenSharingEchoEnabled())
        connections.removeAllByUserSessionId(session->userSessionId());
    connections.sendToClients(
        client_server_protocol::ScreenSharingFinishedEvent(message.roomId(), session->userId()));
}

} // namespace network_message_processor_impl

#include "screen_sharing/impl/remote_user_input_event_handler.h"

#include "connections/tcp_connection_finder.h"
#include "remote_control/remote_control_access_keeper.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"

namespace network_message_processor_impl {

void RemoteUserInputEventHandler::handle(
    const client_server_protocol::RemoteUserInputEvent &message, TesmarServer *context,
    UserSession *session, TcpConnection *)
{
    if (message.masterUserId() != session->userId())
        return;
    const TcpConnectionFinder finder(context);
    TcpConnectionList connections;
    for (UserSession *slaveSession :
         context->userSessionPool()->userSessionsByUserId(message.slaveUserId())) {
        if (slaveSession->remoteControlAccessKeeper()->isRemoteInputAllowed(message.masterUserId(),
                                                                            message.roomId())) {
            connections.append(finder.byUserSessionId(slaveSession->userSessionId()));
        }
    }
    connections.sendToClients(message);
}

} // namespace network_message_processor_impl

#pragma once

#include "messages/screen_sharing/remote_user_input_event.h"

class TcpConnection;
class TesmarServer;
class UserSession;

namespace network_message_processor_impl {

// Relays the sender's input to the sessions of the controlled user that allow it in the room.
class RemoteUserInputEventHandler
{
public:
    static void handle(const client_server_protocol::RemoteUserInputEvent &message,
                       TesmarServer *context, UserSession *session, TcpConnection *connection);
};

} // namespace network_message_processor_impl

#pragma once

#include "messages/real_time/typing_state_broadcast.h"

class TcpConnection;
class TesmarServer;
class UserSession;

namespace network_message_processor_impl {

// Relays the sender's own typing state to the room, never to the sending session.
class TypingStateBroadcastHandler
{
public:
    static void handle(const client_server_protocol::TypingStateBroadcast &message,
                       TesmarServer *context, UserSession *session, TcpConnection *connection);
};

} // namespace network_message_processor_impl

#pragma once

#include "messages/screen_sharing/notify_screen_sharing_finished_command.h"

class TcpConnection;
class TesmarServer;
class UserSession;

namespace network_message_processor_impl {

// Withdraws the remote control of the room's sharing and tells the room that the sender stopped
// sharing; the sending session hears it only with screen-sharing echo on.
class NotifyScreenSharingFinishedCommandHandler
{
public:
    static void handle(const client_server_protocol::NotifyScreenSharingFinishedCommand &message,
                       TesmarServer *context, UserSession *session, TcpConnection *connection);
};

} // namespace network_message_processor_impl

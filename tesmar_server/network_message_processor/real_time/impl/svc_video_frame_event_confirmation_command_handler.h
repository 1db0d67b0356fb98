#pragma once

#include "messages/real_time/svc_video_frame_event_confirmation_command.h"

class TcpConnection;
class TesmarServer;
class UserSession;

namespace network_message_processor_impl {

// Hands a receiver's confirmation of a camera frame to its session's quality manager.
class SvcVideoFrameEventConfirmationCommandHandler
{
public:
    static void handle(const client_server_protocol::SvcVideoFrameEventConfirmationCommand &command,
                       TesmarServer *context, UserSession *session, TcpConnection *connection);
};

} // namespace network_message_processor_impl

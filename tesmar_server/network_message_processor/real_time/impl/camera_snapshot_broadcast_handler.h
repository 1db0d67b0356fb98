#pragma once

#include "messages/real_time/camera_snapshot_broadcast.h"

class TcpConnection;
class TesmarServer;
class UserSession;

namespace network_message_processor_impl {

// Relays the sender's own camera snapshot to everybody who shares a room with it.
class CameraSnapshotBroadcastHandler
{
public:
    static void handle(const client_server_protocol::CameraSnapshotBroadcast &message,
                       TesmarServer *context, UserSession *session, TcpConnection *connection);
};

} // namespace network_message_processor_impl

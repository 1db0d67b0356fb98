#pragma once

#include "messages/attachment_transfer/attachment_checksum_calculation_progress_broadcast.h"

class TcpConnection;
class TesmarServer;
class UserSession;

namespace network_message_processor_impl {

// Relays a client's checksum progress to the newest connection of every member of the attachment's
// room, the sender's included.
class AttachmentChecksumCalculationProgressBroadcastHandler
{
public:
    static void
    handle(const client_server_protocol::AttachmentChecksumCalculationProgressBroadcast &message,
           TesmarServer *context, UserSession *session, TcpConnection *connection);
};

} // namespace network_message_processor_impl

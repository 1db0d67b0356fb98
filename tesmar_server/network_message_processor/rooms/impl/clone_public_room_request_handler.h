#pragma once

#include "handlers/request_handler.h"
#include "messages/rooms/clone_public_room_request.h"

namespace network_message_processor_impl {

// A new public room with default settings and the memberships of another, the requester a moderator
// of it.
class ClonePublicRoomRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit ClonePublicRoomRequestHandler(
        const client_server_protocol::ClonePublicRoomRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::ClonePublicRoomRequest m_request;
};

} // namespace network_message_processor_impl

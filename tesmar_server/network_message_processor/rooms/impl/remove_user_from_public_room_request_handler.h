#pragma once

#include "handlers/request_handler.h"
#include "messages/rooms/remove_user_from_public_room_request.h"

namespace network_message_processor_impl {

// Ends a user's membership of a room.
class RemoveUserFromPublicRoomRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit RemoveUserFromPublicRoomRequestHandler(
        const client_server_protocol::RemoveUserFromPublicRoomRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::RemoveUserFromPublicRoomRequest m_request;
};

} // namespace network_message_processor_impl

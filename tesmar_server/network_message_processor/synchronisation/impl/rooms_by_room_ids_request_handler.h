#pragma once

#include "handlers/request_handler.h"
#include "messages/synchronisation/rooms_by_room_ids_request.h"

namespace network_message_processor_impl {

// The requested rooms the requester belongs to, with all their memberships; other ids are left
// out.
class RoomsByRoomIdsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit RoomsByRoomIdsRequestHandler(
        const client_server_protocol::RoomsByRoomIdsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::RoomsByRoomIdsRequest m_request;
};

} // namespace network_message_processor_impl

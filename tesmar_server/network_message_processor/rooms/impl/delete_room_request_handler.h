#pragma once

#include "handlers/request_handler.h"
#include "messages/rooms/delete_room_request.h"

namespace network_message_processor_impl {

// Deletes a room with everything in it.
class DeleteRoomRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit DeleteRoomRequestHandler(const client_server_protocol::DeleteRoomRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::DeleteRoomRequest m_request;
};

} // namespace network_message_processor_impl

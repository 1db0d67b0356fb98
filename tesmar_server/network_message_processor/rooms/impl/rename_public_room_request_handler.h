#pragma once

#include "handlers/request_handler.h"
#include "messages/rooms/rename_public_room_request.h"

namespace network_message_processor_impl {

// Renames a room; any name, an empty one too.
class RenamePublicRoomRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit RenamePublicRoomRequestHandler(
        const client_server_protocol::RenamePublicRoomRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::RenamePublicRoomRequest m_request;
};

} // namespace network_message_processor_impl

#pragma once

#include "handlers/request_handler.h"
#include "messages/rooms/create_private_room_request.h"

namespace network_message_processor_impl {

// The private room of the requester and another user: created when there is none, brought back from
// the archive when the requester archived it.
class CreatePrivateRoomRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit CreatePrivateRoomRequestHandler(
        const client_server_protocol::CreatePrivateRoomRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::CreatePrivateRoomRequest m_request;
};

} // namespace network_message_processor_impl

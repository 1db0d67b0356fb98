#pragma once

#include "handlers/request_handler.h"
#include "messages/rooms/create_public_room_request.h"

namespace network_message_processor_impl {

// A public room whose only member, a moderator, is the requester.
class CreatePublicRoomRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit CreatePublicRoomRequestHandler(
        const client_server_protocol::CreatePublicRoomRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::CreatePublicRoomRequest m_request;
};

} // namespace network_message_processor_impl

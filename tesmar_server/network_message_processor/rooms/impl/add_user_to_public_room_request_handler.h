#pragma once

#include "handlers/request_handler.h"
#include "messages/rooms/add_user_to_public_room_request.h"

namespace network_message_processor_impl {

// Makes a user an ordinary member of a public room; an existing membership stays as it is.
class AddUserToPublicRoomRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit AddUserToPublicRoomRequestHandler(
        const client_server_protocol::AddUserToPublicRoomRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::AddUserToPublicRoomRequest m_request;
};

} // namespace network_message_processor_impl

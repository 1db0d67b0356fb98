#pragma once

#include "handlers/request_handler.h"
#include "messages/rooms/add_user_to_public_rooms_request.h"

namespace network_message_processor_impl {

// Makes a user an ordinary member of several public rooms and answers every requested room.
class AddUserToPublicRoomsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit AddUserToPublicRoomsRequestHandler(
        const client_server_protocol::AddUserToPublicRoomsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::AddUserToPublicRoomsRequest m_request;
};

} // namespace network_message_processor_impl

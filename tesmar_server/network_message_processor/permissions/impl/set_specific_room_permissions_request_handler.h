#pragma once

#include "handlers/request_handler.h"
#include "messages/permissions/set_specific_room_permissions_request.h"

namespace network_message_processor_impl {

// Replaces a room's specific permissions; its name and membership settings stay.
class SetSpecificRoomPermissionsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetSpecificRoomPermissionsRequestHandler(
        const client_server_protocol::SetSpecificRoomPermissionsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetSpecificRoomPermissionsRequest m_request;
};

} // namespace network_message_processor_impl

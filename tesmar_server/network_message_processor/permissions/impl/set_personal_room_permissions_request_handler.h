#pragma once

#include "handlers/request_handler.h"
#include "messages/permissions/set_personal_room_permissions_request.h"

namespace network_message_processor_impl {

// Replaces a member's personal permissions in a room; the membership's flags stay.
class SetPersonalRoomPermissionsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetPersonalRoomPermissionsRequestHandler(
        const client_server_protocol::SetPersonalRoomPermissionsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetPersonalRoomPermissionsRequest m_request;
};

} // namespace network_message_processor_impl

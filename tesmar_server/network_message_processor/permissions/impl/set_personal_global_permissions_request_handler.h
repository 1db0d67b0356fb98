#pragma once

#include "handlers/request_handler.h"
#include "messages/permissions/set_personal_global_permissions_request.h"

namespace network_message_processor_impl {

// Replaces a user's personal global permissions.
class SetPersonalGlobalPermissionsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetPersonalGlobalPermissionsRequestHandler(
        const client_server_protocol::SetPersonalGlobalPermissionsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetPersonalGlobalPermissionsRequest m_request;
};

} // namespace network_message_processor_impl

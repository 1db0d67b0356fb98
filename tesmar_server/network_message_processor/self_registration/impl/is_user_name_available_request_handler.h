#pragma once

#include "handlers/request_handler.h"
#include "messages/self_registration/is_user_name_available_request.h"

namespace network_message_processor_impl {

// Whether a user name is well-formed and free.
class IsUserNameAvailableRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit IsUserNameAvailableRequestHandler(
        const client_server_protocol::IsUserNameAvailableRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::IsUserNameAvailableRequest m_request;
};

} // namespace network_message_processor_impl

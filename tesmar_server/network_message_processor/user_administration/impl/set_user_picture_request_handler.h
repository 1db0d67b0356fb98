#pragma once

#include "handlers/request_handler.h"
#include "messages/user_administration/set_user_picture_request.h"

namespace network_message_processor_impl {

// Stores a user's picture as sent; empty data deletes it.
class SetUserPictureRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetUserPictureRequestHandler(
        const client_server_protocol::SetUserPictureRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetUserPictureRequest m_request;
};

} // namespace network_message_processor_impl

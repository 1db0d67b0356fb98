#pragma once

#include "handlers/request_handler.h"
#include "messages/synchronisation/user_picture_request.h"

namespace network_message_processor_impl {

// A user's picture unless the client's copy has its last-modified time.
class UserPictureRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit UserPictureRequestHandler(const client_server_protocol::UserPictureRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::UserPictureRequest m_request;
};

} // namespace network_message_processor_impl

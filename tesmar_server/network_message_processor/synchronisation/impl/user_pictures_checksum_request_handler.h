#pragma once

#include "handlers/request_handler.h"
#include "messages/synchronisation/user_pictures_checksum_request.h"

namespace network_message_processor_impl {

// Checksums over the pictures of the users sharing a room with the requester and of all users.
class UserPicturesChecksumRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit UserPicturesChecksumRequestHandler(
        const client_server_protocol::UserPicturesChecksumRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::UserPicturesChecksumRequest m_request;
};

} // namespace network_message_processor_impl

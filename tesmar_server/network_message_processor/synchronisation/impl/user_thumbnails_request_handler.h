#pragma once

#include "handlers/request_handler.h"
#include "messages/synchronisation/user_thumbnails_request.h"

namespace network_message_processor_impl {

// The picture thumbnails of the users, by id.
class UserThumbnailsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit UserThumbnailsRequestHandler(
        const client_server_protocol::UserThumbnailsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::UserThumbnailsRequest m_request;
};

} // namespace network_message_processor_impl

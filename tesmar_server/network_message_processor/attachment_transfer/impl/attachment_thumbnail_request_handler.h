/*
 * Declares the handler that answers one thumbnail request through handle().
 */
#pragma once

#include "handlers/request_handler.h"
#include "messages/attachment_transfer/attachment_thumbnail_request.h"

namespace network_message_processor_impl {

// An attachment's thumbnail image.
class AttachmentThumbnailRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit AttachmentThumbnailRequestHandler(
        const client_server_protocol::AttachmentThumbnailRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    // Kept by value, so handle() does not depend on how long the constructor's argument lives.
    client_server_protocol::AttachmentThumbnailRequest m_request;
};

} // namespace network_message_processor_impl

#pragma once

#include "handlers/request_handler.h"
#include "messages/attachment_transfer/set_attachment_thumbnail_request.h"

namespace network_message_processor_impl {

// Stores an attachment's thumbnail image; the response reports no failure.
class SetAttachmentThumbnailRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetAttachmentThumbnailRequestHandler(
        const client_server_protocol::SetAttachmentThumbnailRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetAttachmentThumbnailRequest m_request;
};

} // namespace network_message_processor_impl

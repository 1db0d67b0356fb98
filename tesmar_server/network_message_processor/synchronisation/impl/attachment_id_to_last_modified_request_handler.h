#pragma once

#include "handlers/request_handler.h"
#include "messages/synchronisation/attachment_id_to_last_modified_request.h"

namespace network_message_processor_impl {

// The last-modified times of a room's attachments in an id range.
class AttachmentIdToLastModifiedRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit AttachmentIdToLastModifiedRequestHandler(
        const client_server_protocol::AttachmentIdToLastModifiedRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::AttachmentIdToLastModifiedRequest m_request;
};

} // namespace network_message_processor_impl

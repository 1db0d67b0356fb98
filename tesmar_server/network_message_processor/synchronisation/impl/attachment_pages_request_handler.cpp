#include "synchronisation/impl/attachment_pages_request_handler.h"

#include "attachments/attachment_engine.h"
#include "engine.h"
#include "messages/synchronisation/attachment_pages_response.h"
#include "server/tesmar_server.h"

using client_server_protocol::AttachmentPagesRequest;
using client_server_protocol::AttachmentPagesResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

AttachmentPagesRequestHandler::AttachmentPagesRequestHandler(const AttachmentPagesRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> AttachmentPagesRequestHandler::handle()
{
    return std::make_unique<AttachmentPagesResponse>(
        m_request.requestId(), m_request.roomId(),
        context()->engine()->attachmentEngine()->attachmentPagesByRoomId(
            m_request.roomId(), m_request.attachmentsPerPage()));
}

} // namespace network_message_processor_impl

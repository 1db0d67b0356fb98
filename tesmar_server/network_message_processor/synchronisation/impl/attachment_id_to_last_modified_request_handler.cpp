#include "synchronisation/impl/attachment_id_to_last_modified_request_handler.h"

#include "attachments/attachment_engine.h"
#include "engine.h"
#include "messages/synchronisation/attachment_id_to_last_modified_response.h"
#include "server/tesmar_server.h"

using client_server_protocol::AttachmentIdToLastModifiedRequest;
using client_server_protocol::AttachmentIdToLastModifiedResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

AttachmentIdToLastModifiedRequestHandler::AttachmentIdToLastModifiedRequestHandler(
    const AttachmentIdToLastModifiedRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> AttachmentIdToLastModifiedRequestHandler::handle()
{
    return std::make_unique<AttachmentIdToLastModifiedResponse>(
        m_request.requestId(), m_request.roomId(), m_request.attachmentIdRange(),
        context()->engine()->attachmentEngine()->attachmentIdToLastModifiedMap(
            m_request.roomId(), m_request.attachmentIdRange()));
}

} // namespace network_message_processor_impl

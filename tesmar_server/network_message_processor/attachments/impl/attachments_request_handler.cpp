/*
 * Answers a request for attachments by passing its ids to the attachment engine in one call and
 * wrapping the result in a response with the same request id.
 */
#include "attachments/impl/attachments_request_handler.h"

#include "attachments/attachment_engine.h"
#include "engine.h"
#include "messages/attachments/attachments_response.h"
#include "server/tesmar_server.h"

using client_server_protocol::AttachmentsRequest;
using client_server_protocol::AttachmentsResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

AttachmentsRequestHandler::AttachmentsRequestHandler(const AttachmentsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> AttachmentsRequestHandler::handle()
{
    // Ids without an attachment raise no error here.
    return std::make_unique<AttachmentsResponse>(
        m_request.requestId(), context()->engine()->attachmentEngine()->attachmentsByAttachmentIds(
                                   m_request.attachmentIds()));
}

} // namespace network_message_processor_impl

/*
 * Answers a request for an attachment's thumbnail with the bytes the file storage holds. It makes
 * no lookup of the attachment itself, because the download watcher registered for this request
 * deals with the id beforehand.
 */
#include "attachment_transfer/impl/attachment_thumbnail_request_handler.h"

#include "attachment_file_storage.h"
#include "dispatch/impl/network_message_processor_impl.h"
#include "messages/attachment_transfer/attachment_thumbnail_response.h"
#include "server/tesmar_server.h"

using client_server_protocol::AttachmentThumbnailRequest;
using client_server_protocol::AttachmentThumbnailResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

AttachmentThumbnailRequestHandler::AttachmentThumbnailRequestHandler(
    const AttachmentThumbnailRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> AttachmentThumbnailRequestHandler::handle()
{
    QByteArray data;
    // A thumbnail that was not set yet also ends here. The client then gets an error text and
    // empty data, so it must look at the error before it uses the image.
    if (!processor()->attachmentFileStorage()->readAttachmentThumbnail(m_request.attachmentId(),
                                                                       &data))
        return std::make_unique<AttachmentThumbnailResponse>(
            m_request.requestId(),
            ResponseError(QStringLiteral("Cannot read attachment thumbnail")),
            m_request.attachmentId(), QByteArray());
    // A default ResponseError stands for success.
    return std::make_unique<AttachmentThumbnailResponse>(m_request.requestId(), ResponseError(),
                                                         m_request.attachmentId(), data);
}

} // namespace network_message_processor_impl

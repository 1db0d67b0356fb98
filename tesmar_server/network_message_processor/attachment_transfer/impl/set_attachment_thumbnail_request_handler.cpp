/*
 * Stores a thumbnail image for an attachment and marks the attachment as having one. The image is
 * written to the file storage first and the engine is updated only after that succeeds, so a
 * failed write leaves the thumbnail flag as it was.
 */
#include "attachment_transfer/impl/set_attachment_thumbnail_request_handler.h"

#include "attachment_file_storage.h"
#include "attachments/attachment_engine.h"
#include "dispatch/impl/network_message_processor_impl.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "handlers/impl/changed_attachment.h"
#include "messages/attachment_transfer/set_attachment_thumbnail_response.h"
#include "server/tesmar_server.h"

#include <QDebug>

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SetAttachmentThumbnailRequest;
using client_server_protocol::SetAttachmentThumbnailResponse;

namespace network_message_processor_impl {

SetAttachmentThumbnailRequestHandler::SetAttachmentThumbnailRequestHandler(
    const SetAttachmentThumbnailRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetAttachmentThumbnailRequestHandler::handle()
{
    AttachmentEngine *attachments = context()->engine()->attachmentEngine();
    const Attachment attachment = attachments->attachmentById(m_request.attachmentId());
    // The lookup comes before the write, so no thumbnail is stored for an unknown id.
    if (attachment.isNull()) {
        qCritical().noquote() << attachmentNotFoundErrorText(m_request.attachmentId());
    } else if (processor()->attachmentFileStorage()->writeAttachmentThumbnail(
                   m_request.attachmentId(), m_request.thumbnailImageData())) {
        // Only the thumbnail flag changes; state, file name and checksum are passed on as they
        // are.
        attachments->updateAttachment(changedAttachment(attachment, attachment.attachmentState(),
                                                        attachment.fileName(),
                                                        attachment.fileChecksum(), true));
    } else {
        qCritical() << "Cannot set attachment thumbnail";
    }
    // The two failures above are visible in the log only, since the answer is the same in every
    // case.
    return std::make_unique<SetAttachmentThumbnailResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

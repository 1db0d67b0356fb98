/*
 * Changes the file name of a stored attachment by building a changed copy of it and giving that to
 * the attachment engine. An unknown attachment is reported before the name is looked at, so a
 * request wrong in both ways gets the not-found text.
 */
#include "attachments/impl/rename_attachment_request_handler.h"

#include "attachments/attachment_engine.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "handlers/impl/changed_attachment.h"
#include "messages/attachments/rename_attachment_response.h"
#include "server/tesmar_server.h"

using client_server_protocol::RenameAttachmentRequest;
using client_server_protocol::RenameAttachmentResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

RenameAttachmentRequestHandler::RenameAttachmentRequestHandler(
    const RenameAttachmentRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> RenameAttachmentRequestHandler::handle()
{
    AttachmentEngine *attachments = context()->engine()->attachmentEngine();
    const Attachment attachment = attachments->attachmentById(m_request.attachmentId());
    if (attachment.isNull())
        return std::make_unique<RenameAttachmentResponse>(
            m_request.requestId(),
            ResponseError(attachmentNotFoundErrorText(m_request.attachmentId())));
    // Only the ends are trimmed; blanks inside the name stay. A name of blanks alone becomes empty
    // here and is refused below.
    const QString fileName = m_request.attachmentFileName().trimmed();
    if (fileName.isEmpty())
        return std::make_unique<RenameAttachmentResponse>(
            m_request.requestId(),
            ResponseError(QStringLiteral("Attachment filename cannot be empty")));
    // The helper takes the changeable values together, so state, checksum and thumbnail flag are
    // handed back as they were. Leaving one at another value would change it along with the name.
    attachments->updateAttachment(changedAttachment(attachment, attachment.attachmentState(),
                                                    fileName, attachment.fileChecksum(),
                                                    attachment.properties().hasThumbnail()));
    return std::make_unique<RenameAttachmentResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

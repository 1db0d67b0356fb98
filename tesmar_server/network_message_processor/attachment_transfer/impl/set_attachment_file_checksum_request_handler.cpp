/*
 * Records the checksum a client declares for an attachment and opens the attachment for chunks.
 * The request is refused for an unknown attachment or one that already has a checksum; otherwise a
 * changed attachment is handed to the engine.
 */
#include "attachment_transfer/impl/set_attachment_file_checksum_request_handler.h"

#include "attachments/attachment_engine.h"
#include "engine.h"
#include "handlers/impl/changed_attachment.h"
#include "messages/attachment_transfer/set_attachment_file_checksum_response.h"
#include "server/tesmar_server.h"

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SetAttachmentFileChecksumRequest;
using client_server_protocol::SetAttachmentFileChecksumResponse;

namespace network_message_processor_impl {

SetAttachmentFileChecksumRequestHandler::SetAttachmentFileChecksumRequestHandler(
    const SetAttachmentFileChecksumRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetAttachmentFileChecksumRequestHandler::handle()
{
    // Builds the error answer, so each check below can leave with a single return.
    const auto refused = [this](const QString &text) {
        return std::make_unique<SetAttachmentFileChecksumResponse>(m_request.requestId(),
                                                                   ResponseError(text));
    };
    AttachmentEngine *attachments = context()->engine()->attachmentEngine();
    const Attachment attachment = attachments->attachmentById(m_request.attachmentId());
    if (attachment.isNull())
        return refused(QStringLiteral("Attachment not found by attachmentId."));
    // A second declaration must not pass: it would replace the checksum and also set the state
    // back to upload in progress.
    if (!attachment.fileChecksum().isEmpty())
        return refused(QStringLiteral("Attachment already has checksum"));
    // The new state is what lets the append handler accept chunks, so a client has to declare the
    // checksum before it sends the first one. File name and thumbnail flag are carried over.
    attachments->updateAttachment(changedAttachment(
        attachment, AttachmentState::UploadFromClientToServerInProgress, attachment.fileName(),
        m_request.attachmentFileChecksum(), attachment.properties().hasThumbnail()));
    return std::make_unique<SetAttachmentFileChecksumResponse>(m_request.requestId(),
                                                               ResponseError());
}

} // namespace network_message_processor_impl

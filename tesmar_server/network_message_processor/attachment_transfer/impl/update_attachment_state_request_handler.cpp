/*
 * Changes an attachment's state at a client's request. Unknown attachments, attachments already
 * ready for download and requests for that very state are refused; other states are passed to the
 * engine together with the attachment's unchanged fields.
 */
#include "attachment_transfer/impl/update_attachment_state_request_handler.h"

#include "attachments/attachment_engine.h"
#include "engine.h"
#include "handlers/impl/changed_attachment.h"
#include "messages/attachment_transfer/update_attachment_state_response.h"
#include "server/tesmar_server.h"

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::UpdateAttachmentStateRequest;
using client_server_protocol::UpdateAttachmentStateResponse;

namespace network_message_processor_impl {

UpdateAttachmentStateRequestHandler::UpdateAttachmentStateRequestHandler(
    const UpdateAttachmentStateRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> UpdateAttachmentStateRequestHandler::handle()
{
    // Wraps a text into the error answer shared by the three refusals.
    const auto refused = [this](const QString &text) {
        return std::make_unique<UpdateAttachmentStateResponse>(m_request.requestId(),
                                                               ResponseError(text));
    };
    AttachmentEngine *attachments = context()->engine()->attachmentEngine();
    const Attachment attachment = attachments->attachmentById(m_request.attachmentId());
    if (attachment.isNull())
        return refused(QStringLiteral("Attachment not found by attachmentId."));
    // Nothing leaves the ready state through this handler. If it did, an attachment set back to
    // upload in progress would take chunks again after its checksum had been verified.
    if (attachment.attachmentState() == AttachmentState::ReadyForDownloadFromServerToClient)
        return refused(QStringLiteral("AttachmentState is in it's final state."));
    // Only a file whose checksum the server has verified is ready for download.
    if (m_request.attachmentState() == AttachmentState::ReadyForDownloadFromServerToClient)
        return refused(
            QStringLiteral("AttachmentState ReadyForDownloadFromServerToClient is set by the "
                           "server's checksum verification only."));
    // A request for UploadFromClientToServerInProgress on an attachment that is not ready, for
    // example, passes both state checks and is stored here. The file name, checksum and thumbnail
    // flag have to be handed over again to be kept.
    attachments->updateAttachment(
        changedAttachment(attachment, m_request.attachmentState(), attachment.fileName(),
                          attachment.fileChecksum(), attachment.properties().hasThumbnail()));
    return std::make_unique<UpdateAttachmentStateResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

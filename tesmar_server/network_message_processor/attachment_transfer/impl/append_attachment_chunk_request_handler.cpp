/*
 * Answers a request to append a chunk to an attachment's file. The attachment is looked up, its
 * state is checked, and only then is the chunk handed to the file storage, so one error code in
 * the response tells which of the three steps failed.
 */
#include "attachment_transfer/impl/append_attachment_chunk_request_handler.h"

#include "attachment_file_storage.h"
#include "attachments/attachment_engine.h"
#include "dispatch/impl/network_message_processor_impl.h"
#include "engine.h"
#include "messages/attachment_transfer/append_attachment_chunk_response.h"
#include "server/tesmar_server.h"

using client_server_protocol::AppendAttachmentChunkRequest;
using client_server_protocol::AppendAttachmentChunkResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

AppendAttachmentChunkRequestHandler::AppendAttachmentChunkRequestHandler(
    const AppendAttachmentChunkRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> AppendAttachmentChunkRequestHandler::handle()
{
    const Attachment attachment =
        context()->engine()->attachmentEngine()->attachmentById(m_request.attachmentId());
    AppendAttachmentChunkError error = AppendAttachmentChunkError::Ok;
    // The null test must come first, since the state means nothing for an unknown id. Chunks are
    // taken only while the upload is in progress, the state that declaring the checksum sets.
    if (attachment.isNull())
        error = AppendAttachmentChunkError::AttachmentNotFoundByAttachmentIdError;
    else if (attachment.attachmentState() != AttachmentState::UploadFromClientToServerInProgress)
        error = AppendAttachmentChunkError::WrongAttachmentStateError;
    else
        error = processor()->attachmentFileStorage()->appendAttachmentChunk(
            m_request.attachmentId(), m_request.chunkOffset(), m_request.chunkData(),
            attachment.fileSize());
    // Success and failure share this one answer.
    return std::make_unique<AppendAttachmentChunkResponse>(m_request.requestId(),
                                                           m_request.attachmentId(), error);
}

} // namespace network_message_processor_impl

/*
 * Answers a request for a piece of an attachment's file. The length asked for is cut to what fits
 * in one frame, the file storage reads the bytes, and the response repeats the offset so that the
 * client can place them.
 */
#include "attachment_transfer/impl/attachment_chunk_request_handler.h"

#include "attachment_file_storage.h"
#include "dispatch/impl/network_message_processor_impl.h"
#include "messages/attachment_transfer/attachment_chunk_response.h"
#include "server/tesmar_server.h"
#include "tcp_socket_worker.h"

#include <algorithm>

using client_server_protocol::AttachmentChunkRequest;
using client_server_protocol::AttachmentChunkResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

namespace {

// Leaves room in the frame for the rest of the answer and for compression that does not
// shrink the bytes.
constexpr qint32 maxDataChunkLength =
    tcp_connection_impl::TcpSocketWorker::maxDataFramePayloadSize - 64 * 1024;

} // namespace

AttachmentChunkRequestHandler::AttachmentChunkRequestHandler(const AttachmentChunkRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> AttachmentChunkRequestHandler::handle()
{
    QByteArray data;
    // Only the upper bound is applied here: a request for 2147483647 bytes is cut to
    // maxDataChunkLength, while -1 stays -1 and is left to the storage.
    if (!processor()->attachmentFileStorage()->readAttachmentChunk(
            m_request.attachmentId(), m_request.dataChunkOffset(),
            std::min(m_request.dataChunkLength(), maxDataChunkLength), &data))
        return std::make_unique<AttachmentChunkResponse>(
            m_request.requestId(), ResponseError(QStringLiteral("Cannot read attachment chunk")),
            m_request.attachmentId(), m_request.dataChunkOffset(), QByteArray());
    // The data may be shorter than asked for, so a client must move on by the size it received.
    // Empty data without an error marks the end of the file.
    return std::make_unique<AttachmentChunkResponse>(m_request.requestId(), ResponseError(),
                                                     m_request.attachmentId(),
                                                     m_request.dataChunkOffset(), data);
}

} // namespace network_message_processor_impl

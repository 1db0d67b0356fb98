/*
 * Tells a client whether an attachment's file exists and how large it is. The attachment is looked
 * up first, then the file's state is read from disk, so the size is that of the bytes stored so
 * far and not the declared file size.
 */
#include "attachment_transfer/impl/attachment_file_info_request_handler.h"

#include "attachment_file_storage.h"
#include "attachments/attachment_engine.h"
#include "dispatch/impl/network_message_processor_impl.h"
#include "engine.h"
#include "messages/attachment_transfer/attachment_file_info_response.h"
#include "server/tesmar_server.h"

#include <QDebug>
#include <QFileInfo>

using client_server_protocol::AttachmentFileInfoRequest;
using client_server_protocol::AttachmentFileInfoResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

AttachmentFileInfoRequestHandler::AttachmentFileInfoRequestHandler(
    const AttachmentFileInfoRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> AttachmentFileInfoRequestHandler::handle()
{
    const qint64 attachmentId = m_request.attachmentId();
    // The entry for this request has no permission watcher, so unknown ids do reach this point and
    // are answered as a file that does not exist.
    if (context()->engine()->attachmentEngine()->attachmentById(attachmentId).isNull()) {
        // A test waits for this exact text, with the space that QDebug puts before the id.
        qCritical() << "Attachment not fount by attachmentId=" << attachmentId;
        return std::make_unique<AttachmentFileInfoResponse>(m_request.requestId(), attachmentId,
                                                            false, 0);
    }
    const QFileInfo file(
        processor()->attachmentFileStorage()->attachmentFilePathName(attachmentId));
    const bool isFile = file.isFile();
    return std::make_unique<AttachmentFileInfoResponse>(m_request.requestId(), attachmentId, isFile,
                                                        isFile ? file.size() : 0);
}

} // namespace network_message_processor_impl

/*
 * Builds the table that pairs each attachment transfer message with the code that serves it and
 * with its permission check. Messages that change an attachment are checked with the upload
 * watcher, those that read its bytes or its thumbnail with the download watcher, both on the
 * attachment id taken from the message. The checksum progress broadcast needs read access to the
 * attachment's room instead, and the file information request is registered as granted without a
 * watcher.
 */
#include "attachment_transfer/impl/append_attachment_chunk_request_handler.h"
#include "attachment_transfer/impl/attachment_checksum_calculation_progress_broadcast_handler.h"
#include "attachment_transfer/impl/attachment_chunk_request_handler.h"
#include "attachment_transfer/impl/attachment_file_info_request_handler.h"
#include "attachment_transfer/impl/attachment_thumbnail_request_handler.h"
#include "attachment_transfer/impl/set_attachment_file_checksum_request_handler.h"
#include "attachment_transfer/impl/set_attachment_thumbnail_request_handler.h"
#include "attachment_transfer/impl/update_attachment_state_request_handler.h"
#include "attachments/attachment_engine.h"
#include "attachments/download_attachment_permission_watcher.h"
#include "attachments/upload_attachment_permission_watcher.h"
#include "dispatch/impl/request_handler_registry.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "rooms/read_room_content_permission_watcher.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

namespace {

// Who may read the attachment's room.
Permission readAttachmentRoom(const PermissionChecker &checker,
                              const AttachmentChecksumCalculationProgressBroadcast &broadcast)
{
    // The room to check comes from the stored attachment, found by the id in the broadcast.
    const Attachment attachment =
        checker.engine()->attachmentEngine()->attachmentById(broadcast.attachmentId());
    // An unknown id gives no room to watch, so it is refused here with a text built from that id.
    if (attachment.isNull())
        return Permission(false, attachmentNotFoundErrorText(broadcast.attachmentId()));
    return checker.watch<ReadRoomContentPermissionWatcher>(attachment.roomId());
}

} // namespace

// Attachment files in chunks, their states, checksums and thumbnails, file information, checksum
// progress.
QList<RequestHandlerEntry> attachmentTransferHandlerEntries()
{
    using Upload = UploadAttachmentPermissionWatcher;
    using Download = DownloadAttachmentPermissionWatcher;
    // An inlined entry takes a plain function that returns no response. A session entry names a
    // request type and the handler class built from it, whose handle() returns the response. A new
    // request that changes an attachment belongs with the Upload entries, or it would be checked
    // by the wrong watcher.
    return {
        RequestHandlerEntry::inlined(&AttachmentChecksumCalculationProgressBroadcastHandler::handle,
                                     &readAttachmentRoom),
        RequestHandlerEntry::session<AppendAttachmentChunkRequest,
                                     AppendAttachmentChunkRequestHandler>(
            watchTarget<Upload>(&AppendAttachmentChunkRequest::attachmentId)),
        RequestHandlerEntry::session<UpdateAttachmentStateRequest,
                                     UpdateAttachmentStateRequestHandler>(
            watchTarget<Upload>(&UpdateAttachmentStateRequest::attachmentId)),
        RequestHandlerEntry::session<SetAttachmentFileChecksumRequest,
                                     SetAttachmentFileChecksumRequestHandler>(
            watchTarget<Upload>(&SetAttachmentFileChecksumRequest::attachmentId)),
        RequestHandlerEntry::session<SetAttachmentThumbnailRequest,
                                     SetAttachmentThumbnailRequestHandler>(
            watchTarget<Upload>(&SetAttachmentThumbnailRequest::attachmentId)),
        RequestHandlerEntry::session<AttachmentChunkRequest, AttachmentChunkRequestHandler>(
            watchTarget<Download>(&AttachmentChunkRequest::attachmentId)),
        RequestHandlerEntry::session<AttachmentThumbnailRequest, AttachmentThumbnailRequestHandler>(
            watchTarget<Download>(&AttachmentThumbnailRequest::attachmentId)),
        RequestHandlerEntry::session<AttachmentFileInfoRequest, AttachmentFileInfoRequestHandler>(
            &alwaysGranted),
    };
}

} // namespace network_message_processor_impl

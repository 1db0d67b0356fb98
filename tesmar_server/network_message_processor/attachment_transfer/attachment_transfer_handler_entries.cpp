#include "attachment_transfer/impl/append_attachment_chunk_request_handler.h"
#include "attachment_transfer/impl/attachment_checksum_calculation_progress_broadcast_handler.h"
#include "attachment_transfer/impl/attachment_chunk_request_handler.h"
#include "attachment_transfer/impl/attachment_file_info_request_handler.h"
#include "attachment_transfer/impl/attachment_thumbnail_request_handler.h"
#include "attachment_transfer/impl/set_attachment_file_checksum_request_handler.h"
#include "attachment_transfer/impl/set_attachment_thumbnail_request_handler.h"
#include "attachment_transfer/impl/update_attachment_state_request_handler.h"
#include "dispatch/impl/request_handler_registry.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Attachment files in chunks, their states, checksums and thumbnails, file information, checksum
// progress.
QList<RequestHandlerEntry> attachmentTransferHandlerEntries()
{
    return {
        RequestHandlerEntry::inlined(
            &AttachmentChecksumCalculationProgressBroadcastHandler::handle),
        RequestHandlerEntry::session<AppendAttachmentChunkRequest,
                                     AppendAttachmentChunkRequestHandler>(),
        RequestHandlerEntry::session<UpdateAttachmentStateRequest,
                                     UpdateAttachmentStateRequestHandler>(),
        RequestHandlerEntry::session<SetAttachmentFileChecksumRequest,
                                     SetAttachmentFileChecksumRequestHandler>(),
        RequestHandlerEntry::session<SetAttachmentThumbnailRequest,
                                     SetAttachmentThumbnailRequestHandler>(),
        RequestHandlerEntry::session<AttachmentChunkRequest, AttachmentChunkRequestHandler>(),
        RequestHandlerEntry::session<AttachmentThumbnailRequest,
                                     AttachmentThumbnailRequestHandler>(),
        RequestHandlerEntry::session<AttachmentFileInfoRequest, AttachmentFileInfoRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

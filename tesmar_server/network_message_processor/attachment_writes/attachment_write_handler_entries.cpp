/*
 * Builds the table that ties the requests for creating, filling, renaming, moving and deleting an
 * attachment, and for setting its state, checksum and thumbnail, to the handler classes that
 * answer them. The table is pure data: the function keeps no state, and calling it again gives an
 * equal list. No permission function is passed to the entries here, so nothing in this list tells
 * who may write.
 */
#include "attachment_writes/impl/append_attachment_chunk_request_handler.h"
#include "attachment_writes/impl/create_attachment_request_handler.h"
#include "attachment_writes/impl/delete_attachment_request_handler.h"
#include "attachment_writes/impl/move_attachment_to_another_text_message_request_handler.h"
#include "attachment_writes/impl/rename_attachment_request_handler.h"
#include "attachment_writes/impl/set_attachment_file_checksum_request_handler.h"
#include "attachment_writes/impl/set_attachment_thumbnail_request_handler.h"
#include "attachment_writes/impl/update_attachment_state_request_handler.h"
#include "dispatch/impl/request_handler_registry.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Creating and changing attachments and their files.
QList<RequestHandlerEntry> attachmentWriteHandlerEntries()
{
    // The two template arguments make the whole pairing, the request type first and its handler
    // second. A further request type needs its handler's header above and its own entry here.
    return {
        RequestHandlerEntry::session<CreateAttachmentRequest, CreateAttachmentRequestHandler>(),
        RequestHandlerEntry::session<AppendAttachmentChunkRequest,
                                     AppendAttachmentChunkRequestHandler>(),
        RequestHandlerEntry::session<RenameAttachmentRequest, RenameAttachmentRequestHandler>(),
        RequestHandlerEntry::session<DeleteAttachmentRequest, DeleteAttachmentRequestHandler>(),
        RequestHandlerEntry::session<MoveAttachmentToAnotherTextMessageRequest,
                                     MoveAttachmentToAnotherTextMessageRequestHandler>(),
        RequestHandlerEntry::session<UpdateAttachmentStateRequest,
                                     UpdateAttachmentStateRequestHandler>(),
        RequestHandlerEntry::session<SetAttachmentFileChecksumRequest,
                                     SetAttachmentFileChecksumRequestHandler>(),
        RequestHandlerEntry::session<SetAttachmentThumbnailRequest,
                                     SetAttachmentThumbnailRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

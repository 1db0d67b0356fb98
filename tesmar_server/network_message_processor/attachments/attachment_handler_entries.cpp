#include "attachments/impl/attachments_request_handler.h"
#include "attachments/impl/create_attachment_request_handler.h"
#include "attachments/impl/delete_attachment_request_handler.h"
#include "attachments/impl/move_attachment_to_another_text_message_request_handler.h"
#include "attachments/impl/rename_attachment_request_handler.h"
#include "dispatch/impl/request_handler_registry.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Creating, listing, renaming, moving and deleting attachments.
QList<RequestHandlerEntry> attachmentHandlerEntries()
{
    return {
        RequestHandlerEntry::session<CreateAttachmentRequest, CreateAttachmentRequestHandler>(),
        RequestHandlerEntry::session<RenameAttachmentRequest, RenameAttachmentRequestHandler>(),
        RequestHandlerEntry::session<DeleteAttachmentRequest, DeleteAttachmentRequestHandler>(),
        RequestHandlerEntry::session<MoveAttachmentToAnotherTextMessageRequest,
                                     MoveAttachmentToAnotherTextMessageRequestHandler>(),
        RequestHandlerEntry::session<AttachmentsRequest, AttachmentsRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

/*
 * Ties the attachment requests to their handlers together with the function that decides whether
 * the requester may make them. That function picks a permission watcher and its target from the
 * request's content. The handlers for creating, renaming, moving and listing hold no permission
 * check of their own, so the decision made here is the one they rely on. Creating has the longest
 * decision, because the right needed depends on the message the file joins.
 */
#include "attachments/create_attachment_for_existing_text_message_permission_watcher.h"
#include "attachments/create_attachment_with_new_text_message_permission_watcher.h"
#include "attachments/download_attachment_permission_watcher.h"
#include "attachments/impl/attachments_request_handler.h"
#include "attachments/impl/create_attachment_request_handler.h"
#include "attachments/impl/delete_attachment_request_handler.h"
#include "attachments/impl/move_attachment_to_another_text_message_request_handler.h"
#include "attachments/impl/rename_attachment_request_handler.h"
#include "attachments/move_attachment_to_another_text_message_permission_watcher.h"
#include "attachments/rename_or_delete_attachment_permission_watcher.h"
#include "dispatch/impl/request_handler_registry.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "text_messages/text_message_engine.h"

#include <QDateTime>

using namespace client_server_protocol;

namespace network_message_processor_impl {

namespace {

// The message the attachment joins: the given one, or with id -1 the requester's newest in the
// room. Only the requester's own fresh message (no text yet, or created within the last 15 s)
// counts as new; any other is an existing message, which only its owner, a moderator or an
// administrator may attach files to.
Permission createAttachment(const PermissionChecker &checker,
                            const CreateAttachmentRequest &request)
{
    // In milliseconds, like the times it is subtracted from.
    constexpr qint64 kFreshTextMessageMillis = 15000;
    TextMessageEngine *textMessages = checker.engine()->textMessageEngine();
    // CreateAttachmentRequestHandler::handle() repeats this choice for itself. Both must stay
    // alike, or the permission would be decided for one message and the file attached to another.
    const TextMessage textMessage =
        request.textMessageId() == -1
            ? textMessages->lastTextMessageByUserIdAndRoomId(checker.userId(), request.roomId())
            : textMessages->textMessageById(request.textMessageId());
    // The text names the id as requested, so a failed search for the newest message reports
    // textMessageId=-1.
    if (textMessage.isNull())
        return Permission(false, textMessageNotFoundErrorText(request.textMessageId()));
    // The limit itself still counts: a message with text created at 1000000 is fresh at 1015000
    // and no longer at 1015001.
    const bool isFresh = textMessage.text().isEmpty() ||
                         textMessage.createdUtcMillis() >=
                             QDateTime::currentMSecsSinceEpoch() - kFreshTextMessageMillis;
    // Both halves are needed: an old message of the requester and a fresh one of somebody else
    // take the path below.
    if (textMessage.userId() == checker.userId() && isFresh) {
        // The room comes from the message, not from the request, whose roomId() may name another
        // room when a message id is given.
        return checker.watch<CreateAttachmentWithNewTextMessagePermissionWatcher>(
            textMessage.roomId(), textMessage.hasParentTextMessage());
    }
    return checker.watch<CreateAttachmentForExistingTextMessagePermissionWatcher>(
        textMessage.textMessageId());
}

} // namespace

// Creating, listing, renaming, moving and deleting attachments.
QList<RequestHandlerEntry> attachmentHandlerEntries()
{
    using C = const PermissionChecker &;
    using RenameOrDelete = RenameOrDeleteAttachmentPermissionWatcher;
    // A right that hangs on one attachment id is given by its getter through watchTarget; a target
    // of two ids or of a list needs a lambda.
    return {
        RequestHandlerEntry::session<CreateAttachmentRequest, CreateAttachmentRequestHandler>(
            &createAttachment),
        RequestHandlerEntry::session<RenameAttachmentRequest, RenameAttachmentRequestHandler>(
            watchTarget<RenameOrDelete>(&RenameAttachmentRequest::attachmentId)),
        RequestHandlerEntry::session<DeleteAttachmentRequest, DeleteAttachmentRequestHandler>(
            watchTarget<RenameOrDelete>(&DeleteAttachmentRequest::attachmentId)),
        RequestHandlerEntry::session<MoveAttachmentToAnotherTextMessageRequest,
                                     MoveAttachmentToAnotherTextMessageRequestHandler>(
            [](C checker, const MoveAttachmentToAnotherTextMessageRequest &request) {
                // The attachment id goes first, then the target message.
                return checker.watch<MoveAttachmentToAnotherTextMessagePermissionWatcher>(
                    request.attachmentIdToBeMoved(), request.textMessageIdToMoveInto());
            }),
        RequestHandlerEntry::session<AttachmentsRequest, AttachmentsRequestHandler>(
            [](C checker, const AttachmentsRequest &request) {
                // One watcher covers the whole set of requested ids, so there is one permission
                // for the request and not one per attachment.
                return checker.watch<DownloadAttachmentPermissionWatcher>(
                    request.attachmentIds().values());
            }),
    };
}

} // namespace network_message_processor_impl

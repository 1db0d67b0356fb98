#include "attachments/create_attachment_with_new_text_message_permission_watcher.h"
#include "dispatch/impl/request_handler_registry.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "rooms/delete_room_permission_watcher.h"
#include "rooms/read_room_content_permission_watcher.h"
#include "text_messages/create_text_message_permission_watcher.h"
#include "text_messages/delete_text_message_permission_watcher.h"
#include "text_messages/impl/broadcast_text_message_request_handler.h"
#include "text_messages/impl/clear_chat_history_request_handler.h"
#include "text_messages/impl/create_text_message_request_handler.h"
#include "text_messages/impl/delete_text_message_request_handler.h"
#include "text_messages/impl/latest_text_messages_in_room_request_handler.h"
#include "text_messages/impl/set_issue_assignees_request_handler.h"
#include "text_messages/impl/set_text_messages_read_timestamps_request_handler.h"
#include "text_messages/impl/text_message_pages_request_handler.h"
#include "text_messages/impl/text_messages_in_room_request_handler.h"
#include "text_messages/impl/text_messages_request_handler.h"
#include "text_messages/impl/update_text_message_request_handler.h"
#include "text_messages/set_issue_property_permission_watcher.h"
#include "text_messages/text_message_engine.h"
#include "text_messages/update_text_message_permission_watcher.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

namespace {

// A message without text carries attachments.
Permission createTextMessage(const PermissionChecker &checker,
                             const CreateTextMessageRequest &request)
{
    const bool isInDiscussion = TextMessage::isValidTextMessageId(request.parentTextMessageId());
    if (request.text().isEmpty()) {
        const Permission attachments =
            checker.watch<CreateAttachmentWithNewTextMessagePermissionWatcher>(request.roomId(),
                                                                               isInDiscussion);
        if (!attachments.isGranted())
            return attachments;
    }
    return checker.watch<CreateTextMessagePermissionWatcher>(request.roomId(), isInDiscussion,
                                                             request.textMessageType());
}

// The watcher decides a type change too.
Permission updateTextMessage(const PermissionChecker &checker,
                             const UpdateTextMessageRequest &request)
{
    const TextMessage stored =
        checker.engine()->textMessageEngine()->textMessageById(request.textMessageId());
    if (stored.isNull())
        return Permission(false, textMessageNotFoundErrorText(request.textMessageId()));
    if (stored.textMessageType() == request.textMessageType())
        return checker.watch<UpdateTextMessagePermissionWatcher>(request.textMessageId());
    return checker.watch<UpdateTextMessagePermissionWatcher>(request.textMessageId(),
                                                             request.textMessageType());
}

} // namespace

// Creating, changing, reading, broadcasting and deleting text messages, issue assignees, read
// timestamps, clearing a room's history.
QList<RequestHandlerEntry> textMessageHandlerEntries()
{
    using ReadRoomContent = ReadRoomContentPermissionWatcher;
    return {
        RequestHandlerEntry::session<CreateTextMessageRequest, CreateTextMessageRequestHandler>(
            &createTextMessage),
        RequestHandlerEntry::session<UpdateTextMessageRequest, UpdateTextMessageRequestHandler>(
            &updateTextMessage),
        RequestHandlerEntry::session<DeleteTextMessageRequest, DeleteTextMessageRequestHandler>(
            watchTarget<DeleteTextMessagePermissionWatcher>(
                &DeleteTextMessageRequest::textMessageId)),
        RequestHandlerEntry::session<SetTextMessagesReadTimestampsRequest,
                                     SetTextMessagesReadTimestampsRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<SetIssueAssigneesRequest, SetIssueAssigneesRequestHandler>(
            watchTarget<SetIssuePropertyPermissionWatcher>(
                &SetIssueAssigneesRequest::textMessageId)),
        RequestHandlerEntry::session<BroadcastTextMessageRequest,
                                     BroadcastTextMessageRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<ClearChatHistoryRequest, ClearChatHistoryRequestHandler>(
            watchTarget<DeleteRoomPermissionWatcher>(&ClearChatHistoryRequest::roomId)),
        RequestHandlerEntry::session<TextMessagePagesRequest, TextMessagePagesRequestHandler>(
            watchTarget<ReadRoomContent>(&TextMessagePagesRequest::roomId)),
        RequestHandlerEntry::session<TextMessagesRequest, TextMessagesRequestHandler>(
            &alwaysGranted),
        RequestHandlerEntry::session<LatestTextMessagesInRoomRequest,
                                     LatestTextMessagesInRoomRequestHandler>(
            watchTarget<ReadRoomContent>(&LatestTextMessagesInRoomRequest::roomId)),
        RequestHandlerEntry::session<TextMessagesInRoomRequest, TextMessagesInRoomRequestHandler>(
            watchTarget<ReadRoomContent>(&TextMessagesInRoomRequest::roomId)),
    };
}

} // namespace network_message_processor_impl

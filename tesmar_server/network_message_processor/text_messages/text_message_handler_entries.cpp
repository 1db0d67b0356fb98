#include "dispatch/impl/request_handler_registry.h"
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

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Creating, changing, reading, broadcasting and deleting text messages, issue assignees, read
// timestamps, clearing a room's history.
QList<RequestHandlerEntry> textMessageHandlerEntries()
{
    return {
        RequestHandlerEntry::session<CreateTextMessageRequest, CreateTextMessageRequestHandler>(),
        RequestHandlerEntry::session<UpdateTextMessageRequest, UpdateTextMessageRequestHandler>(),
        RequestHandlerEntry::session<DeleteTextMessageRequest, DeleteTextMessageRequestHandler>(),
        RequestHandlerEntry::session<SetTextMessagesReadTimestampsRequest,
                                     SetTextMessagesReadTimestampsRequestHandler>(),
        RequestHandlerEntry::session<SetIssueAssigneesRequest, SetIssueAssigneesRequestHandler>(),
        RequestHandlerEntry::session<BroadcastTextMessageRequest,
                                     BroadcastTextMessageRequestHandler>(),
        RequestHandlerEntry::session<ClearChatHistoryRequest, ClearChatHistoryRequestHandler>(),
        RequestHandlerEntry::session<TextMessagePagesRequest, TextMessagePagesRequestHandler>(),
        RequestHandlerEntry::session<TextMessagesRequest, TextMessagesRequestHandler>(),
        RequestHandlerEntry::session<LatestTextMessagesInRoomRequest,
                                     LatestTextMessagesInRoomRequestHandler>(),
        RequestHandlerEntry::session<TextMessagesInRoomRequest, TextMessagesInRoomRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

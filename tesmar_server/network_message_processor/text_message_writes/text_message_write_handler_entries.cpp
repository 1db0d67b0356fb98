/*
 * Lists the requests that create, change, delete or broadcast text messages, mark them as read or
 * clear a chat history, each paired with its handler class. The pairs are template arguments of
 * RequestHandlerEntry::session, so the table holds no handling logic and creates no handler.
 * Request names come from client_server_protocol through the using directive, and handler names
 * are looked up from the enclosing namespace. The list is built and returned by value on each
 * call.
 */
#include "dispatch/impl/request_handler_registry.h"
#include "text_message_writes/impl/broadcast_text_message_request_handler.h"
#include "text_message_writes/impl/clear_chat_history_request_handler.h"
#include "text_message_writes/impl/create_text_message_request_handler.h"
#include "text_message_writes/impl/delete_text_message_request_handler.h"
#include "text_message_writes/impl/set_issue_assignees_request_handler.h"
#include "text_message_writes/impl/set_issue_status_request_handler.h"
#include "text_message_writes/impl/set_issue_type_request_handler.h"
#include "text_message_writes/impl/set_meeting_date_time_duration_request_handler.h"
#include "text_message_writes/impl/set_text_message_priority_request_handler.h"
#include "text_message_writes/impl/set_text_message_type_request_handler.h"
#include "text_message_writes/impl/set_text_message_user_reaction_request_handler.h"
#include "text_message_writes/impl/set_text_messages_read_timestamps_request_handler.h"
#include "text_message_writes/impl/update_text_message_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Creating and changing text messages.
QList<RequestHandlerEntry> textMessageWriteHandlerEntries()
{
    // The order follows no rule visible in the entries themselves; what matters is that each
    // request stands next to its own handler, since many names differ in one word, such as
    // SetIssueTypeRequest and SetIssueStatusRequest. A new request needs its handler's header
    // above and an entry here.
    return {
        RequestHandlerEntry::session<CreateTextMessageRequest, CreateTextMessageRequestHandler>(),
        RequestHandlerEntry::session<UpdateTextMessageRequest, UpdateTextMessageRequestHandler>(),
        RequestHandlerEntry::session<DeleteTextMessageRequest, DeleteTextMessageRequestHandler>(),
        RequestHandlerEntry::session<SetTextMessagesReadTimestampsRequest,
                                     SetTextMessagesReadTimestampsRequestHandler>(),
        RequestHandlerEntry::session<SetMeetingDateTimeDurationRequest,
                                     SetMeetingDateTimeDurationRequestHandler>(),
        RequestHandlerEntry::session<SetIssueTypeRequest, SetIssueTypeRequestHandler>(),
        RequestHandlerEntry::session<SetIssueStatusRequest, SetIssueStatusRequestHandler>(),
        RequestHandlerEntry::session<SetTextMessagePriorityRequest,
                                     SetTextMessagePriorityRequestHandler>(),
        RequestHandlerEntry::session<SetTextMessageTypeRequest, SetTextMessageTypeRequestHandler>(),
        RequestHandlerEntry::session<SetTextMessageUserReactionRequest,
                                     SetTextMessageUserReactionRequestHandler>(),
        RequestHandlerEntry::session<SetIssueAssigneesRequest, SetIssueAssigneesRequestHandler>(),
        RequestHandlerEntry::session<BroadcastTextMessageRequest,
                                     BroadcastTextMessageRequestHandler>(),
        RequestHandlerEntry::session<ClearChatHistoryRequest, ClearChatHistoryRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

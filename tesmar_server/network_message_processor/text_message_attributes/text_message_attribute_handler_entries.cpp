#include "dispatch/impl/request_handler_registry.h"
#include "text_message_attributes/impl/set_issue_status_request_handler.h"
#include "text_message_attributes/impl/set_issue_type_request_handler.h"
#include "text_message_attributes/impl/set_meeting_date_time_duration_request_handler.h"
#include "text_message_attributes/impl/set_text_message_priority_request_handler.h"
#include "text_message_attributes/impl/set_text_message_type_request_handler.h"
#include "text_message_attributes/impl/set_text_message_user_reaction_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Meeting dates, issue types and statuses, priorities, message types and reactions.
QList<RequestHandlerEntry> textMessageAttributeHandlerEntries()
{
    return {
        RequestHandlerEntry::session<SetMeetingDateTimeDurationRequest,
                                     SetMeetingDateTimeDurationRequestHandler>(),
        RequestHandlerEntry::session<SetIssueTypeRequest, SetIssueTypeRequestHandler>(),
        RequestHandlerEntry::session<SetIssueStatusRequest, SetIssueStatusRequestHandler>(),
        RequestHandlerEntry::session<SetTextMessagePriorityRequest,
                                     SetTextMessagePriorityRequestHandler>(),
        RequestHandlerEntry::session<SetTextMessageTypeRequest, SetTextMessageTypeRequestHandler>(),
        RequestHandlerEntry::session<SetTextMessageUserReactionRequest,
                                     SetTextMessageUserReactionRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

/*
 * Lists the intercom requests for the dispatch, pairing each request type with the handler class
 * that serves it.
 */
#include "dispatch/impl/request_handler_registry.h"
#include "intercom/impl/send_nudge_request_handler.h"
#include "intercom/impl/set_user_intercom_summary_request_handler.h"
#include "intercom/impl/user_intercom_summaries_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Intercom summaries and nudges.
QList<RequestHandlerEntry> intercomHandlerEntries()
{
    // In each entry the request type comes first and its handler second; unlike the invitation
    // requests, all of these have a handler.
    return {
        RequestHandlerEntry::session<SetUserIntercomSummaryRequest,
                                     SetUserIntercomSummaryRequestHandler>(),
        RequestHandlerEntry::session<UserIntercomSummariesRequest,
                                     UserIntercomSummariesRequestHandler>(),
        RequestHandlerEntry::session<SendNudgeRequest, SendNudgeRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

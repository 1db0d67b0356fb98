/*
 * Builds the list that ties presence, idle, settings and ping request types to the handlers that
 * serve them. It holds no state of its own: a call makes a fresh list, and the work happens later
 * in the handler classes named in the entries.
 */
#include "dispatch/impl/request_handler_registry.h"
#include "presence/impl/ping_scores_request_handler.h"
#include "presence/impl/ping_times_request_handler.h"
#include "presence/impl/presence_statuses_request_handler.h"
#include "presence/impl/set_idle_state_request_handler.h"
#include "presence/impl/set_presence_status_request_handler.h"
#include "presence/impl/set_user_session_settings_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Presence, idle state, session settings, ping scores and times.
QList<RequestHandlerEntry> presenceHandlerEntries()
{
    // Each entry pairs a request type with the handler constructed from it, so a new request in
    // this group needs its own pair here.
    return {
        RequestHandlerEntry::session<SetPresenceStatusRequest, SetPresenceStatusRequestHandler>(),
        RequestHandlerEntry::session<SetIdleStateRequest, SetIdleStateRequestHandler>(),
        RequestHandlerEntry::session<SetUserSessionSettingsRequest,
                                     SetUserSessionSettingsRequestHandler>(),
        RequestHandlerEntry::session<PresenceStatusesRequest, PresenceStatusesRequestHandler>(),
        RequestHandlerEntry::session<PingTimesRequest, PingTimesRequestHandler>(),
        RequestHandlerEntry::session<PingScoresRequest, PingScoresRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

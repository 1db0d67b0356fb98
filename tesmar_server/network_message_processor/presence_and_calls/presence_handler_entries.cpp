/*
 * Builds the list that ties presence, ping, call and nudge requests to their handlers, each with a
 * permission rule. Requests that concern the requester's own state or only read data are always
 * granted, while calls and nudges depend on a permission in the room they name.
 */
#include "dispatch/impl/request_handler_registry.h"
#include "presence_and_calls/impl/ping_scores_request_handler.h"
#include "presence_and_calls/impl/ping_times_request_handler.h"
#include "presence_and_calls/impl/presence_statuses_request_handler.h"
#include "presence_and_calls/impl/send_nudge_request_handler.h"
#include "presence_and_calls/impl/set_idle_state_request_handler.h"
#include "presence_and_calls/impl/set_presence_status_request_handler.h"
#include "presence_and_calls/impl/set_user_session_settings_request_handler.h"
#include "presence_and_calls/impl/start_call_request_handler.h"
#include "rooms/can_call_permission_watcher.h"
#include "rooms/can_send_nudge_permission_watcher.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Presence, idle state, session settings, ping scores and times, nudges, starting calls.
QList<RequestHandlerEntry> presenceHandlerEntries()
{
    // For the last two entries the member pointer tells the watcher which field of the request
    // holds the room: a call request for room 10 is judged by the call permission in room 10. A
    // new request aimed at a room needs such a watcher here, since alwaysGranted would let it
    // through for anyone.
    return {
        RequestHandlerEntry::session<SetPresenceStatusRequest, SetPresenceStatusRequestHandler>(
            &alwaysGranted),
        RequestHandlerEntry::session<SetIdleStateRequest, SetIdleStateRequestHandler>(
            &alwaysGranted),
        RequestHandlerEntry::session<SetUserSessionSettingsRequest,
                                     SetUserSessionSettingsRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<PresenceStatusesRequest, PresenceStatusesRequestHandler>(
            &alwaysGranted),
        RequestHandlerEntry::session<PingTimesRequest, PingTimesRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<PingScoresRequest, PingScoresRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<StartCallRequest, StartCallRequestHandler>(
            watchTarget<CanCallPermissionWatcher>(&StartCallRequest::roomId)),
        RequestHandlerEntry::session<SendNudgeRequest, SendNudgeRequestHandler>(
            watchTarget<CanSendNudgePermissionWatcher>(&SendNudgeRequest::roomId)),
    };
}

} // namespace network_message_processor_impl

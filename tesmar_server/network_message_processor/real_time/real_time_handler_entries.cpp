/*
 * Lists the real-time message types with the code that handles them and the permission check that
 * goes with each. Broadcasts and confirmations run through static handle functions as inlined
 * entries, while the two requests that return a response name a handler class as session entries.
 */
#include "dispatch/impl/request_handler_registry.h"
#include "real_time/impl/camera_snapshot_broadcast_handler.h"
#include "real_time/impl/set_user_intercom_summary_request_handler.h"
#include "real_time/impl/svc_video_frame_event_confirmation_command_handler.h"
#include "real_time/impl/transmit_svc_video_frame_request_handler.h"
#include "real_time/impl/typing_state_broadcast_handler.h"
#include "text_messages/create_text_message_permission_watcher.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Intercom summaries, camera snapshots, typing, SVC video frames and their confirmations.
QList<RequestHandlerEntry> realTimeHandlerEntries()
{
    // Four entries are always granted: the summary handler filters its rooms itself, for example,
    // and the frame handler takes its rooms from the session's summary. Typing needs its check
    // here, because its handler compares user ids but not room rights.
    return {
        RequestHandlerEntry::inlined(&CameraSnapshotBroadcastHandler::handle, &alwaysGranted),
        RequestHandlerEntry::inlined(
            &TypingStateBroadcastHandler::handle,
            [](const PermissionChecker &checker, const TypingStateBroadcast &broadcast) {
                // Typing in the main thread.
                return checker.watch<CreateTextMessagePermissionWatcher>(broadcast.roomId(), false);
            }),
        RequestHandlerEntry::session<SetUserIntercomSummaryRequest,
                                     SetUserIntercomSummaryRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<TransmitSvcVideoFrameRequest,
                                     TransmitSvcVideoFrameRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::inlined(&SvcVideoFrameEventConfirmationCommandHandler::handle,
                                     &alwaysGranted),
    };
}

} // namespace network_message_processor_impl

#include "dispatch/impl/request_handler_registry.h"
#include "real_time/impl/camera_snapshot_broadcast_handler.h"
#include "real_time/impl/set_user_intercom_summary_request_handler.h"
#include "real_time/impl/svc_video_frame_event_confirmation_command_handler.h"
#include "real_time/impl/transmit_svc_video_frame_request_handler.h"
#include "real_time/impl/typing_state_broadcast_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Intercom summaries, camera snapshots, typing, SVC video frames and their confirmations.
QList<RequestHandlerEntry> realTimeHandlerEntries()
{
    return {
        RequestHandlerEntry::inlined(&CameraSnapshotBroadcastHandler::handle),
        RequestHandlerEntry::inlined(&TypingStateBroadcastHandler::handle),
        RequestHandlerEntry::session<SetUserIntercomSummaryRequest,
                                     SetUserIntercomSummaryRequestHandler>(),
        RequestHandlerEntry::session<TransmitSvcVideoFrameRequest,
                                     TransmitSvcVideoFrameRequestHandler>(),
        RequestHandlerEntry::inlined(&SvcVideoFrameEventConfirmationCommandHandler::handle),
    };
}

} // namespace network_message_processor_impl

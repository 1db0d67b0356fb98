#include "dispatch/impl/request_handler_registry.h"
#include "relays/impl/attachment_checksum_calculation_progress_broadcast_handler.h"
#include "relays/impl/camera_snapshot_broadcast_handler.h"
#include "relays/impl/notify_screen_sharing_finished_command_handler.h"
#include "relays/impl/remote_user_input_event_handler.h"
#include "relays/impl/typing_state_broadcast_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Broadcasts and commands relayed at once, without a handler object.
QList<RequestHandlerEntry> relayHandlerEntries()
{
    return {
        RequestHandlerEntry::inlined(
            &AttachmentChecksumCalculationProgressBroadcastHandler::handle),
        RequestHandlerEntry::inlined(&CameraSnapshotBroadcastHandler::handle),
        RequestHandlerEntry::inlined(&TypingStateBroadcastHandler::handle),
        RequestHandlerEntry::inlined(&NotifyScreenSharingFinishedCommandHandler::handle),
        RequestHandlerEntry::inlined(&RemoteUserInputEventHandler::handle),
    };
}

} // namespace network_message_processor_impl

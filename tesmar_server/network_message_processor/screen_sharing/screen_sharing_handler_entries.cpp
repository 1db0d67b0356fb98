#include "dispatch/impl/request_handler_registry.h"
#include "rooms/read_room_content_permission_watcher.h"
#include "rooms/share_screen_permission_watcher.h"
#include "screen_sharing/impl/key_frame_for_screen_sharing_required_request_handler.h"
#include "screen_sharing/impl/notify_screen_sharing_finished_command_handler.h"
#include "screen_sharing/impl/remote_user_input_event_handler.h"
#include "screen_sharing/impl/send_screen_video_frame_request_handler.h"
#include "screen_sharing/impl/set_remote_control_enabled_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Screen frames, key-frame requests, remote control, the end of screen sharing.
QList<RequestHandlerEntry> screenSharingHandlerEntries()
{
    return {
        RequestHandlerEntry::inlined(&NotifyScreenSharingFinishedCommandHandler::handle,
                                     watchTarget<ReadRoomContentPermissionWatcher>(
                                         &NotifyScreenSharingFinishedCommand::roomId)),
        RequestHandlerEntry::inlined(&RemoteUserInputEventHandler::handle, &alwaysGranted),
        RequestHandlerEntry::session<SendScreenVideoFrameRequest,
                                     SendScreenVideoFrameRequestHandler>(
            watchTarget<ShareScreenPermissionWatcher>(&SendScreenVideoFrameRequest::roomId)),
        RequestHandlerEntry::session<KeyFrameForScreenSharingRequiredRequest,
                                     KeyFrameForScreenSharingRequiredRequestHandler>(
            watchTarget<ReadRoomContentPermissionWatcher>(
                &KeyFrameForScreenSharingRequiredRequest::roomId)),
        RequestHandlerEntry::session<SetRemoteControlEnabledRequest,
                                     SetRemoteControlEnabledRequestHandler>(&alwaysGranted),
    };
}

} // namespace network_message_processor_impl

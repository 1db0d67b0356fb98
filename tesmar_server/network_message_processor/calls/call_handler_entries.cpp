#include "calls/impl/accept_call_request_handler.h"
#include "calls/impl/end_call_request_handler.h"
#include "calls/impl/key_frame_for_screen_sharing_required_request_handler.h"
#include "calls/impl/send_screen_video_frame_request_handler.h"
#include "calls/impl/set_push_notification_encryption_key_request_handler.h"
#include "calls/impl/set_remote_control_enabled_request_handler.h"
#include "calls/impl/set_voip_device_token_request_handler.h"
#include "calls/impl/start_call_request_handler.h"
#include "dispatch/impl/request_handler_registry.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Calls, screen sharing and remote control.
QList<RequestHandlerEntry> callHandlerEntries()
{
    return {
        RequestHandlerEntry::session<StartCallRequest, StartCallRequestHandler>(),
        RequestHandlerEntry::session<AcceptCallRequest, AcceptCallRequestHandler>(),
        RequestHandlerEntry::session<EndCallRequest, EndCallRequestHandler>(),
        RequestHandlerEntry::session<SetVoIPDeviceTokenRequest, SetVoIPDeviceTokenRequestHandler>(),
        RequestHandlerEntry::session<SetPushNotificationEncryptionKeyRequest,
                                     SetPushNotificationEncryptionKeyRequestHandler>(),
        RequestHandlerEntry::session<SendScreenVideoFrameRequest,
                                     SendScreenVideoFrameRequestHandler>(),
        RequestHandlerEntry::session<KeyFrameForScreenSharingRequiredRequest,
                                     KeyFrameForScreenSharingRequiredRequestHandler>(),
        RequestHandlerEntry::session<SetRemoteControlEnabledRequest,
                                     SetRemoteControlEnabledRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

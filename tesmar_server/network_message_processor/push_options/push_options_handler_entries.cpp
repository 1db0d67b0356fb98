/*
 * Pairs three push-related request types with their handler classes, one session entry each, and
 * returns them as a single list.
 */
#include "dispatch/impl/request_handler_registry.h"
#include "push_options/impl/push_notification_options_request_handler.h"
#include "push_options/impl/test_push_notification_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Push notification options and test pushes.
QList<RequestHandlerEntry> pushOptionsHandlerEntries()
{
    using E = RequestHandlerEntry;
    // No permission check is passed here, unlike the real-time entries, which name alwaysGranted
    // for their session handlers.
    return {
        E::session<SetPushNotificationOptionsRequest, SetPushNotificationOptionsRequestHandler>(),
        E::session<PushNotificationOptionsRequest, PushNotificationOptionsRequestHandler>(),
        E::session<TestPushNotificationRequest, TestPushNotificationRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

/*
 * Lists the notification requests with their handlers and, unlike a bare session() entry, an
 * explicit permission rule for each.
 */
#include "dispatch/impl/request_handler_registry.h"
#include "notifications/impl/send_test_email_request_handler.h"
#include "notifications/impl/set_push_notification_encryption_key_request_handler.h"
#include "notifications/impl/set_voip_device_token_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Call push device tokens, push payload keys, test mail.
QList<RequestHandlerEntry> notificationHandlerEntries()
{
    // The test mail goes out with the server's own SMTP options and is limited to admins. The
    // other two write only to the requesting session, so they are granted to everyone.
    return {
        RequestHandlerEntry::session<SendTestEmailRequest, SendTestEmailRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<SetVoIPDeviceTokenRequest, SetVoIPDeviceTokenRequestHandler>(
            &alwaysGranted),
        RequestHandlerEntry::session<SetPushNotificationEncryptionKeyRequest,
                                     SetPushNotificationEncryptionKeyRequestHandler>(
            &alwaysGranted),
    };
}

} // namespace network_message_processor_impl

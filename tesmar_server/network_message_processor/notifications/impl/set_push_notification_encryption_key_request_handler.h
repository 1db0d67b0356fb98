/*
 * Declares the handler that carries a client's push encryption key to its session.
 */
#pragma once

#include "handlers/request_handler.h"
#include "messages/notifications/set_push_notification_encryption_key_request.h"

namespace network_message_processor_impl {

// The key the session's push payloads are encrypted with.
class SetPushNotificationEncryptionKeyRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetPushNotificationEncryptionKeyRequestHandler(
        const client_server_protocol::SetPushNotificationEncryptionKeyRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    // A copy, so the handler does not depend on the lifetime of the request passed to the
    // constructor.
    client_server_protocol::SetPushNotificationEncryptionKeyRequest m_request;
};

} // namespace network_message_processor_impl

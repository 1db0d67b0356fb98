/*
 * Stores the encryption key from the request on the user's session and answers with a
 * default-constructed error. The work is done synchronously in handle(), which returns the
 * response instead of finalizing it later.
 */
#include "notifications/impl/set_push_notification_encryption_key_request_handler.h"

#include "messages/notifications/set_push_notification_encryption_key_response.h"
#include "sessions/user_session.h"

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SetPushNotificationEncryptionKeyRequest;
using client_server_protocol::SetPushNotificationEncryptionKeyResponse;

namespace network_message_processor_impl {

SetPushNotificationEncryptionKeyRequestHandler::SetPushNotificationEncryptionKeyRequestHandler(
    const SetPushNotificationEncryptionKeyRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetPushNotificationEncryptionKeyRequestHandler::handle()
{
    // The session pointer can be null; then no key is stored, and the response is built the same
    // way.
    if (UserSession *session = userSession())
        session->setPushNotificationEncryptionKey(m_request.encryptionKey());
    return std::make_unique<SetPushNotificationEncryptionKeyResponse>(m_request.requestId(),
                                                                      ResponseError());
}

} // namespace network_message_processor_impl

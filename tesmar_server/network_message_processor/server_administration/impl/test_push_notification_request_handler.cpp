/*
 * Builds one test push for each selected session that has a device token, then hands them to the
 * push notification sender. The first loop gathers all pushes before the second one sends any, so
 * no session pointer is used once sending has begun.
 */
#include "server_administration/impl/test_push_notification_request_handler.h"

#include "engine.h"
#include "messages/server_administration/test_push_notification_response.h"
#include "push_notification_sender.h"
#include "records/text_message_push_notification.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

TestPushNotificationRequestHandler::TestPushNotificationRequestHandler(
    const TestPushNotificationRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> TestPushNotificationRequestHandler::handle()
{
    UserSessionPool *pool = context()->userSessionPool();
    // Every target other than SenderOnly selects all sessions of the pool.
    const QList<UserSession *> sessions =
        m_request.target() == TestPushNotificationTarget::SenderOnly
            ? pool->userSessionsByUserId(userId())
            : pool->allUserSessions();
    const QByteArray serverId = context()->engine()->serverPropertyEngine()->serverId();
    QList<TextMessagePushNotification> pushes;
    for (const UserSession *session : sessions) {
        // Without a token there is no device to address. A user with three sessions, one of them
        // without a token, gets two pushes.
        if (session->clientDeviceToken().isEmpty())
            continue;
        // Client type, certificate kind and encryption key come from the same session as the
        // token, since they can differ between the devices of one user.
        pushes.append(TextMessagePushNotification(
            session->clientType(), QStringLiteral("Test Notification"),
            QStringLiteral("This is test push notification"), session->clientDeviceToken(), 0,
            serverId, -1, -1, -1, session->isClientSignedByProductionCertificate(),
            session->pushNotificationEncryptionKey()));
    }
    PushNotificationSender *sender = context()->pushNotificationSender();
    // The server may have no sender; then nothing is sent and the answer is the same.
    if (sender != nullptr) {
        for (const TextMessagePushNotification &push : pushes)
            sender->sendTextMessagePushNotification(push);
    }
    return std::make_unique<TestPushNotificationResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

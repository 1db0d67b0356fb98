#include "push_notifications/send_nudge_push_notifications.h"

#include "engine.h"
#include "push_notification_sender.h"
#include "records/nudge_push_notification.h"
#include "server_context.h"
#include "server_properties/server_property_engine.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"

void sendNudgePushNotifications(ServerContext *server, qint64 roomId, qint64 senderUserId,
                                const FlatSet<qint64> &targetUserIds)
{
    for (UserSession *session : server->userSessionPool()->userSessionsByRoomIds({roomId})) {
        if (session->clientDeviceToken().isEmpty() || !targetUserIds.contains(session->userId()))
            continue;
        sendNudgePushNotification(server, roomId, senderUserId, session);
    }
}

void sendNudgePushNotification(ServerContext *server, qint64 roomId, qint64 senderUserId,
                               UserSession *userSession)
{
    Engine *engine = server->engine();
    server->pushNotificationSender()->sendNudgePushNotification(
        NudgePushNotification(userSession->clientType(), engine, userSession->clientDeviceToken(),
                              engine->serverPropertyEngine()->serverId(), senderUserId, roomId,
                              userSession->isClientSignedByProductionCertificate(),
                              userSession->pushNotificationEncryptionKey()));
}

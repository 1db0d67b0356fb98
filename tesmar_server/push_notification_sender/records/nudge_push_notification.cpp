#include "records/nudge_push_notification.h"

#include "engine.h"
#include "users/user_engine.h"

NudgePushNotification::NudgePushNotification(const ClientType &clientType, Engine *engine,
                                             const QString &deviceToken, const QByteArray &serverId,
                                             qint64 senderUserId, qint64 roomId,
                                             bool isClientSignedByProductionCertificate,
                                             const QByteArray &pushNotificationEncryptionKey)
    : PushNotificationTarget(clientType, deviceToken, serverId,
                             isClientSignedByProductionCertificate, pushNotificationEncryptionKey)
    , m_userId(senderUserId)
    , m_roomId(roomId)
{
    const User sender = engine->userEngine()->userById(senderUserId);
    m_title = sender.isNull() ? QStringLiteral("Unknown User") : sender.displayName();
    m_body = m_title + QStringLiteral(" is calling you");
}

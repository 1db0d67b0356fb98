#include "records/nudge_push_notification.h"

NudgePushNotification::NudgePushNotification(const ClientType &clientType, Engine *engine,
                                             const QString &deviceToken, const QByteArray &serverId,
                                             qint64 senderUserId, qint64 roomId,
                                             bool isClientSignedByProductionCertificate,
                                             const QByteArray &pushNotificationEncryptionKey)
    : NudgePushNotification(clientType, displayNameOf(engine, senderUserId), deviceToken, serverId,
                            senderUserId, roomId, isClientSignedByProductionCertificate,
                            pushNotificationEncryptionKey)
{
}

NudgePushNotification::NudgePushNotification(const ClientType &clientType,
                                             const QString &senderName, const QString &deviceToken,
                                             const QByteArray &serverId, qint64 senderUserId,
                                             qint64 roomId,
                                             bool isClientSignedByProductionCertificate,
                                             const QByteArray &pushNotificationEncryptionKey)
    : AlertPushNotification(clientType, senderName, senderName + QStringLiteral(" is calling you"),
                            deviceToken, serverId, senderUserId, roomId,
                            isClientSignedByProductionCertificate, pushNotificationEncryptionKey)
{
}

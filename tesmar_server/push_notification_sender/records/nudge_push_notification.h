#pragma once

#include "records/push_notification_target.h"

#include <QtGlobal>

class Engine;

// A push telling one mobile device that another user nudges its user.
class NudgePushNotification : public PushNotificationTarget
{
public:
    NudgePushNotification() = default;
    NudgePushNotification(ClientType clientType, const QString &title, const QString &body,
                          const QString &clientDeviceToken, const QByteArray &serverId,
                          qint64 userId, qint64 roomId, bool isClientSignedByProductionCertificate,
                          const QByteArray &pushNotificationEncryptionKey)
        : PushNotificationTarget(clientType, clientDeviceToken, serverId,
                                 isClientSignedByProductionCertificate,
                                 pushNotificationEncryptionKey)
        , m_title(title)
        , m_body(body)
        , m_userId(userId)
        , m_roomId(roomId)
    {
    }
    // The sender's display name ("Unknown User" when not found) as title, followed by
    // " is calling you" as body.
    NudgePushNotification(const ClientType &clientType, Engine *engine, const QString &deviceToken,
                          const QByteArray &serverId, qint64 senderUserId, qint64 roomId,
                          bool isClientSignedByProductionCertificate,
                          const QByteArray &pushNotificationEncryptionKey);

    // The nudging user's display name.
    const QString &title() const { return m_title; }
    const QString &body() const { return m_body; }
    // The nudging user, not the receiver.
    qint64 userId() const { return m_userId; }
    qint64 roomId() const { return m_roomId; }

private:
    QString m_title;
    QString m_body;
    qint64 m_userId = 0;
    qint64 m_roomId = 0;
};

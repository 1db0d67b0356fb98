#pragma once

#include "enums/client_type.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class Engine;

// A push telling one mobile device that another user nudges its user.
class NudgePushNotification
{
public:
    NudgePushNotification() = default;
    NudgePushNotification(ClientType clientType, const QString &title, const QString &body,
                          const QString &clientDeviceToken, const QByteArray &serverId,
                          qint64 userId, qint64 roomId, bool isClientSignedByProductionCertificate,
                          const QByteArray &pushNotificationEncryptionKey)
        : m_clientType(clientType)
        , m_title(title)
        , m_body(body)
        , m_clientDeviceToken(clientDeviceToken)
        , m_serverId(serverId)
        , m_userId(userId)
        , m_roomId(roomId)
        , m_isClientSignedByProductionCertificate(isClientSignedByProductionCertificate)
        , m_pushNotificationEncryptionKey(pushNotificationEncryptionKey)
    {
    }
    // The sender's display name ("Unknown User" when not found) as title, followed by
    // " is calling you" as body.
    NudgePushNotification(const ClientType &clientType, Engine *engine, const QString &deviceToken,
                          const QByteArray &serverId, qint64 senderUserId, qint64 roomId,
                          bool isClientSignedByProductionCertificate,
                          const QByteArray &pushNotificationEncryptionKey);

    ClientType clientType() const { return m_clientType; }
    // The nudging user's display name.
    const QString &title() const { return m_title; }
    const QString &body() const { return m_body; }
    const QString &clientDeviceToken() const { return m_clientDeviceToken; }
    const QByteArray &serverId() const { return m_serverId; }
    // The nudging user, not the receiver.
    qint64 userId() const { return m_userId; }
    qint64 roomId() const { return m_roomId; }
    bool isClientSignedByProductionCertificate() const
    {
        return m_isClientSignedByProductionCertificate;
    }
    const QByteArray &pushNotificationEncryptionKey() const
    {
        return m_pushNotificationEncryptionKey;
    }

private:
    ClientType m_clientType = ClientType::Unknown;
    QString m_title;
    QString m_body;
    QString m_clientDeviceToken;
    QByteArray m_serverId;
    qint64 m_userId = 0;
    qint64 m_roomId = 0;
    bool m_isClientSignedByProductionCertificate = false;
    QByteArray m_pushNotificationEncryptionKey;
};

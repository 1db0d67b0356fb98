#pragma once

#include "enums/client_type.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class Engine;
class TextMessage;

// A push telling one mobile device of a new text message in a room of its user.
class TextMessagePushNotification
{
public:
    TextMessagePushNotification() = default;
    TextMessagePushNotification(ClientType clientType, const QString &title, const QString &body,
                                const QString &clientDeviceToken, qint32 badge,
                                const QByteArray &serverId, qint64 userId, qint64 roomId,
                                qint64 textMessageId, bool isClientSignedByProductionCertificate,
                                const QByteArray &pushNotificationEncryptionKey)
        : m_clientType(clientType)
        , m_title(title)
        , m_body(body)
        , m_clientDeviceToken(clientDeviceToken)
        , m_badge(badge)
        , m_serverId(serverId)
        , m_userId(userId)
        , m_roomId(roomId)
        , m_textMessageId(textMessageId)
        , m_isClientSignedByProductionCertificate(isClientSignedByProductionCertificate)
        , m_pushNotificationEncryptionKey(pushNotificationEncryptionKey)
    {
    }
    // For the receiving session: the author's display name ("Unknown User" when not found) as
    // title, the message as plain text cut to 256 UTF-16 code units as body, badge 0 and the
    // server id from the engine.
    TextMessagePushNotification(const ClientType &clientType, Engine *engine,
                                const QString &deviceToken, const TextMessage &textMessage,
                                qint64 receiverUserId, bool isClientSignedByProductionCertificate,
                                const QByteArray &pushNotificationEncryptionKey);

    ClientType clientType() const { return m_clientType; }
    // The author's display name.
    const QString &title() const { return m_title; }
    // The message as plain text.
    const QString &body() const { return m_body; }
    const QString &clientDeviceToken() const { return m_clientDeviceToken; }
    qint32 badge() const { return m_badge; }
    const QByteArray &serverId() const { return m_serverId; }
    // The receiving user.
    qint64 userId() const { return m_userId; }
    qint64 roomId() const { return m_roomId; }
    qint64 textMessageId() const { return m_textMessageId; }
    // The APNs production environment (true) or the sandbox (false).
    bool isClientSignedByProductionCertificate() const
    {
        return m_isClientSignedByProductionCertificate;
    }
    // Empty: the payload travels unencrypted.
    const QByteArray &pushNotificationEncryptionKey() const
    {
        return m_pushNotificationEncryptionKey;
    }

private:
    ClientType m_clientType = ClientType::Unknown;
    QString m_title;
    QString m_body;
    QString m_clientDeviceToken;
    qint32 m_badge = 0;
    QByteArray m_serverId;
    qint64 m_userId = 0;
    qint64 m_roomId = 0;
    qint64 m_textMessageId = 0;
    bool m_isClientSignedByProductionCertificate = false;
    QByteArray m_pushNotificationEncryptionKey;
};

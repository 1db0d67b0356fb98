#pragma once

#include "records/push_notification_target.h"

#include <QtGlobal>

class Engine;
class TextMessage;

// A push telling one mobile device of a new text message in a room of its user.
class TextMessagePushNotification : public PushNotificationTarget
{
public:
    TextMessagePushNotification() = default;
    TextMessagePushNotification(ClientType clientType, const QString &title, const QString &body,
                                const QString &clientDeviceToken, qint32 badge,
                                const QByteArray &serverId, qint64 userId, qint64 roomId,
                                qint64 textMessageId, bool isClientSignedByProductionCertificate,
                                const QByteArray &pushNotificationEncryptionKey)
        : PushNotificationTarget(clientType, clientDeviceToken, serverId,
                                 isClientSignedByProductionCertificate,
                                 pushNotificationEncryptionKey)
        , m_title(title)
        , m_body(body)
        , m_badge(badge)
        , m_userId(userId)
        , m_roomId(roomId)
        , m_textMessageId(textMessageId)
    {
    }
    // For the receiving session: the author's display name ("Unknown User" when not found) as
    // title, the message as plain text cut to 256 UTF-16 code units as body, badge 0 and the
    // server id from the engine.
    TextMessagePushNotification(const ClientType &clientType, Engine *engine,
                                const QString &deviceToken, const TextMessage &textMessage,
                                qint64 receiverUserId, bool isClientSignedByProductionCertificate,
                                const QByteArray &pushNotificationEncryptionKey);

    // The author's display name.
    const QString &title() const { return m_title; }
    // The message as plain text.
    const QString &body() const { return m_body; }
    qint32 badge() const { return m_badge; }
    // The receiving user.
    qint64 userId() const { return m_userId; }
    qint64 roomId() const { return m_roomId; }
    qint64 textMessageId() const { return m_textMessageId; }

private:
    QString m_title;
    QString m_body;
    qint32 m_badge = 0;
    qint64 m_userId = 0;
    qint64 m_roomId = 0;
    qint64 m_textMessageId = 0;
};

#pragma once

#include "records/alert_push_notification.h"

#include <QtGlobal>

class Engine;
class TextMessage;

// A push telling one mobile device of a new text message in a room of its user. The title is
// the author's display name, the body the message as plain text, the user the receiving user.
class TextMessagePushNotification : public AlertPushNotification
{
public:
    TextMessagePushNotification() = default;
    TextMessagePushNotification(ClientType clientType, const QString &title, const QString &body,
                                const QString &clientDeviceToken, qint32 badge,
                                const QByteArray &serverId, qint64 userId, qint64 roomId,
                                qint64 textMessageId, bool isClientSignedByProductionCertificate,
                                const QByteArray &pushNotificationEncryptionKey)
        : AlertPushNotification(clientType, title, body, clientDeviceToken, serverId, userId,
                                roomId, isClientSignedByProductionCertificate,
                                pushNotificationEncryptionKey)
        , m_badge(badge)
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

    qint32 badge() const { return m_badge; }
    qint64 textMessageId() const { return m_textMessageId; }

private:
    qint32 m_badge = 0;
    qint64 m_textMessageId = 0;
};

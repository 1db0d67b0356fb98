#pragma once

#include "records/push_notification_target.h"

#include <QString>
#include <QtGlobal>

class Engine;

// The fields of a push that shows a text of a room: its title and body, the user it names and
// the room.
class AlertPushNotification : public PushNotificationTarget
{
public:
    AlertPushNotification(ClientType clientType, const QString &title, const QString &body,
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

    const QString &title() const { return m_title; }
    const QString &body() const { return m_body; }
    qint64 userId() const { return m_userId; }
    qint64 roomId() const { return m_roomId; }

protected:
    AlertPushNotification() = default;
    // The user's display name, "Unknown User" when not found.
    static QString displayNameOf(Engine *engine, qint64 userId);

private:
    QString m_title;
    QString m_body;
    qint64 m_userId = 0;
    qint64 m_roomId = 0;
};

#pragma once

#include "records/alert_push_notification.h"

#include <QtGlobal>

class Engine;

// A push telling one mobile device that another user nudges its user. The title is the nudging
// user's display name, the user the nudging user, not the receiver.
class NudgePushNotification : public AlertPushNotification
{
public:
    NudgePushNotification() = default;
    // The fields as given.
    using AlertPushNotification::AlertPushNotification;
    // The sender's display name ("Unknown User" when not found) as title, followed by
    // " is calling you" as body.
    NudgePushNotification(const ClientType &clientType, Engine *engine, const QString &deviceToken,
                          const QByteArray &serverId, qint64 senderUserId, qint64 roomId,
                          bool isClientSignedByProductionCertificate,
                          const QByteArray &pushNotificationEncryptionKey);

private:
    NudgePushNotification(const ClientType &clientType, const QString &senderName,
                          const QString &deviceToken, const QByteArray &serverId,
                          qint64 senderUserId, qint64 roomId,
                          bool isClientSignedByProductionCertificate,
                          const QByteArray &pushNotificationEncryptionKey);
};

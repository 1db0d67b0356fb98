#pragma once

#include "records/push_notification_target.h"

#include <QtGlobal>

class Engine;

// A push ringing one mobile device for a call to its user. The device token is the VoIP device
// token for iOS devices, the regular one for Android devices.
class IncomingCallPushNotification : public PushNotificationTarget
{
public:
    IncomingCallPushNotification() = default;
    IncomingCallPushNotification(ClientType clientType, const QByteArray &callId,
                                 const QByteArray &serverId, const QString &clientDeviceToken,
                                 const QString &callerUserName, qint64 callerUserId,
                                 qint64 calleeUserId, qint64 roomId,
                                 bool isClientSignedByProductionCertificate,
                                 const QByteArray &pushNotificationEncryptionKey)
        : PushNotificationTarget(clientType, clientDeviceToken, serverId,
                                 isClientSignedByProductionCertificate,
                                 pushNotificationEncryptionKey)
        , m_callId(callId)
        , m_callerUserName(callerUserName)
        , m_callerUserId(callerUserId)
        , m_calleeUserId(calleeUserId)
        , m_roomId(roomId)
    {
    }
    // Takes the caller's display name (empty for an unknown caller) and the server id from the
    // engine.
    IncomingCallPushNotification(const ClientType &clientType, Engine *engine,
                                 const QString &deviceToken, const QByteArray &callId,
                                 qint64 roomId, qint64 callerUserId, qint64 calleeUserId,
                                 bool isClientSignedByProductionCertificate,
                                 const QByteArray &pushNotificationEncryptionKey);

    // 16 bytes.
    const QByteArray &callId() const { return m_callId; }
    // Empty when the caller is not found.
    const QString &callerUserName() const { return m_callerUserName; }
    qint64 callerUserId() const { return m_callerUserId; }
    qint64 calleeUserId() const { return m_calleeUserId; }
    qint64 roomId() const { return m_roomId; }

private:
    QByteArray m_callId;
    QString m_callerUserName;
    qint64 m_callerUserId = 0;
    qint64 m_calleeUserId = 0;
    qint64 m_roomId = 0;
};

#pragma once

#include "enums/client_type.h"

#include <QByteArray>
#include <QString>

// The fields every push record has: the receiving device, how to reach it, and the server the
// push comes from.
class PushNotificationTarget
{
public:
    ClientType clientType() const { return m_clientType; }
    const QString &clientDeviceToken() const { return m_clientDeviceToken; }
    const QByteArray &serverId() const { return m_serverId; }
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

protected:
    PushNotificationTarget() = default;
    PushNotificationTarget(ClientType clientType, const QString &clientDeviceToken,
                           const QByteArray &serverId, bool isClientSignedByProductionCertificate,
                           const QByteArray &pushNotificationEncryptionKey)
        : m_clientType(clientType)
        , m_clientDeviceToken(clientDeviceToken)
        , m_serverId(serverId)
        , m_isClientSignedByProductionCertificate(isClientSignedByProductionCertificate)
        , m_pushNotificationEncryptionKey(pushNotificationEncryptionKey)
    {
    }

private:
    ClientType m_clientType = ClientType::Unknown;
    QString m_clientDeviceToken;
    QByteArray m_serverId;
    bool m_isClientSignedByProductionCertificate = false;
    QByteArray m_pushNotificationEncryptionKey;
};

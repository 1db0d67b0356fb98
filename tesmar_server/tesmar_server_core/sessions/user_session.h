#pragma once

#include "enums/client_type.h"
#include "sessions/ping_time_history.h"
#include "sessions/user_intercom_summary.h"
#include "sessions/user_session_info.h"
#include "sessions/user_session_settings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtGlobal>

class GreenTimer;
class RemoteControlAccessKeeper;
class ServerContext;
class SvcVideoQualityManager;
class UserSessionExpirer;

// One logged-in client of one user, kept by UserSessionPool and bound to the connections the
// client talks over. Carries its own UDP key, renewed every hour. Main thread only.
class UserSession : public QObject
{
    Q_OBJECT

public:
    // Only UserSessionPool::createUserSession makes sessions.
    UserSession(qint64 userId, const QByteArray &userSessionId, const ClientType &clientType,
                const QString &clientDeviceToken, const QString &voIpDeviceToken,
                const QByteArray &pushNotificationEncryptionKey,
                bool isClientSignedByProductionCertificate, ServerContext *server, QObject *parent);
    // Closes the connections still bound to the session.
    ~UserSession() override;

    qint64 userId() const { return m_userId; }
    // A credential: never logged.
    const QByteArray &userSessionId() const { return m_userSessionId; }
    // Names the session in UDP datagrams and log lines.
    const QByteArray &userSessionIdHash() const { return m_userSessionIdHash; }
    qint64 createdUtcMillis() const { return m_createdUtcMillis; }
    ClientType clientType() const { return m_clientType; }
    bool isClientSignedByProductionCertificate() const
    {
        return m_isClientSignedByProductionCertificate;
    }
    ServerContext *server() const { return m_server; }
    UserSessionExpirer *expirer() const { return m_expirer; }
    // Shapes the camera frames this session receives.
    SvcVideoQualityManager *svcVideoQualityManager() const { return m_svcVideoQualityManager; }
    RemoteControlAccessKeeper *remoteControlAccessKeeper() const
    {
        return m_remoteControlAccessKeeper;
    }
    const UserSessionSettings &userSessionSettings() const { return m_userSessionSettings; }
    bool isIdle() const { return m_isIdle; }
    const UserIntercomSummary &userIntercomSummary() const { return m_userIntercomSummary; }
    const PingTimeHistory &pingTimeHistory() const { return m_pingTimeHistory; }
    // The ping handler appends the times the client reports.
    PingTimeHistory &pingTimeHistory() { return m_pingTimeHistory; }
    const QString &clientDeviceToken() const { return m_clientDeviceToken; }
    const QString &voIpDeviceToken() const { return m_voIpDeviceToken; }
    const QByteArray &pushNotificationEncryptionKey() const
    {
        return m_pushNotificationEncryptionKey;
    }
    // Empty until the first renewal in the event-loop turn after construction, then 32 bytes.
    const QByteArray &udpCryptKey() const { return m_udpCryptKey; }

    // The device token on Android, the VoIP token on every other client.
    const QString &pushTokenForCalls() const;
    // The id hash, creation time, IPv4 address of the newest connection (0 without one or for
    // an IPv6 peer) and the client type.
    UserSessionInfo userSessionInfo() const;

    // Each setter stores and signals only a value that differs from the stored one.
    void setIdle(bool isIdle);
    void setUserIntercomSummary(const UserIntercomSummary &userIntercomSummary);
    void setUserSessionSettings(const UserSessionSettings &userSessionSettings);
    void setVoIpDeviceToken(const QString &voIpDeviceToken);
    void setPushNotificationEncryptionKey(const QByteArray &pushNotificationEncryptionKey);

    // Called by the pool while the session's last connection is being destroyed: resets the
    // intercom summary and the settings, then keeps a mobile session with a device token and
    // deletes any other later.
    void onLastTcpConnectionForThisSessionIsAboutToBeDestroyed();

    // How long a UDP key lives; tests shorten it.
    static qint64 udpCryptKeyRenewalIntervalMillis();
    static void setUdpCryptKeyRenewalIntervalMillis(qint64 intervalMillis);

signals:
    void isAboutToBeDestroyed(UserSession *userSession);
    void idleStateChanged();
    void userIntercomSummaryChanged();
    void userSessionSettingsChanged(UserSession *userSession);
    void udpCryptKeyChanged(UserSession *userSession);
    // Never emitted: the device token is fixed for the session's life.
    void clientDeviceTokenChanged(UserSession *userSession);
    void voIpDeviceTokenChanged(UserSession *userSession);
    void pushNotificationEncryptionKeyChanged(UserSession *userSession);

private slots:
    void renewUdpCryptKey();

private:
    UserIntercomSummary emptyUserIntercomSummary() const;

    qint64 m_userId;
    QByteArray m_userSessionId;
    QByteArray m_userSessionIdHash;
    qint64 m_createdUtcMillis;
    ClientType m_clientType;
    bool m_isClientSignedByProductionCertificate;
    ServerContext *m_server;
    UserSessionExpirer *m_expirer;
    SvcVideoQualityManager *m_svcVideoQualityManager;
    RemoteControlAccessKeeper *m_remoteControlAccessKeeper;
    UserSessionSettings m_userSessionSettings;
    bool m_isIdle = false;
    UserIntercomSummary m_userIntercomSummary;
    PingTimeHistory m_pingTimeHistory;
    QString m_clientDeviceToken;
    QString m_voIpDeviceToken;
    QByteArray m_pushNotificationEncryptionKey;
    QByteArray m_udpCryptKey;
    GreenTimer *m_udpCryptKeyRenewalTimer;
};

#include "sessions/user_session.h"

#include "aes_crypt.h"
#include "engine.h"
#include "logging/log_level_gate.h"
#include "remote_control/remote_control_access_keeper.h"
#include "server_context.h"
#include "sessions/user_session_expirer.h"
#include "tcp_connection.h"
#include "tcp_connection_pool.h"
#include "timers/green_timer.h"
#include "users/user_engine.h"
#include "video/svc_video_quality_manager.h"
#include "wire/network_message.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

namespace {

qint64 udpCryptKeyRenewalInterval = 3600000;

} // namespace

qint64 UserSession::udpCryptKeyRenewalIntervalMillis()
{
    return udpCryptKeyRenewalInterval;
}

void UserSession::setUdpCryptKeyRenewalIntervalMillis(qint64 intervalMillis)
{
    udpCryptKeyRenewalInterval = intervalMillis;
}

UserSession::UserSession(qint64 userId, const QByteArray &userSessionId,
                         const ClientType &clientType, const QString &clientDeviceToken,
                         const QString &voIpDeviceToken,
                         const QByteArray &pushNotificationEncryptionKey,
                         bool isClientSignedByProductionCertificate, ServerContext *server,
                         QObject *parent)
    : QObject(parent)
    , m_userId(userId)
    , m_userSessionId(userSessionId)
    , m_userSessionIdHash(client_server_protocol::userSessionIdHash(userSessionId))
    , m_createdUtcMillis(QDateTime::currentMSecsSinceEpoch())
    , m_clientType(clientType)
    , m_isClientSignedByProductionCertificate(isClientSignedByProductionCertificate)
    , m_server(server)
    , m_expirer(new UserSessionExpirer(clientType, server, this))
    , m_svcVideoQualityManager(new SvcVideoQualityManager(this))
    , m_remoteControlAccessKeeper(new RemoteControlAccessKeeper(server, userId))
    , m_userIntercomSummary(emptyUserIntercomSummary())
    , m_clientDeviceToken(clientDeviceToken)
    , m_voIpDeviceToken(voIpDeviceToken)
    , m_pushNotificationEncryptionKey(pushNotificationEncryptionKey)
    , m_udpCryptKeyRenewalTimer(new GreenTimer(this))
{
    m_udpCryptKeyRenewalTimer->setSingleShot(true);
    connect(m_udpCryptKeyRenewalTimer, &GreenTimer::timeout, this, &UserSession::renewUdpCryptKey);
    // The first key is announced like every later one, after the pool has announced the session.
    QTimer::singleShot(0, this, &UserSession::renewUdpCryptKey);
    KELVO_DEBUG().nospace() << "UserSession created (userId: " << m_userId << ")";
}

UserSession::~UserSession()
{
    emit isAboutToBeDestroyed(this);
    delete m_remoteControlAccessKeeper;
    // The session has left the pool's indexes, so these deletions do not call back into it.
    const TcpConnectionList connections =
        m_server->tcpConnectionPool()->tcpConnectionsByUserSessionId(m_userSessionId);
    qDeleteAll(connections);
    const User user = m_server->engine()->userEngine()->userById(m_userId);
    KELVO_DEBUG() << "UserSession destroyed for user" << user.userName()
                  << qPrintable(QLatin1Char('(') + m_clientType.name() + QLatin1Char(')'));
}

const QString &UserSession::pushTokenForCalls() const
{
    return m_clientType == ClientType::Android ? m_clientDeviceToken : m_voIpDeviceToken;
}

UserSessionInfo UserSession::userSessionInfo() const
{
    quint32 ipV4Address = 0;
    const TcpConnectionList connections =
        m_server->tcpConnectionPool()->tcpConnectionsByUserSessionId(m_userSessionId);
    if (!connections.isEmpty()) {
        bool isIpV4 = false;
        const quint32 address = connections.constFirst()->peerAddress().toIPv4Address(&isIpV4);
        if (isIpV4)
            ipV4Address = address;
    }
    return UserSessionInfo(m_userSessionIdHash, m_createdUtcMillis, ipV4Address, m_clientType);
}

void UserSession::setIdle(bool isIdle)
{
    if (m_isIdle == isIdle)
        return;
    m_isIdle = isIdle;
    emit idleStateChanged();
}

void UserSession::setUserIntercomSummary(const UserIntercomSummary &userIntercomSummary)
{
    if (m_userIntercomSummary == userIntercomSummary)
        return;
    m_userIntercomSummary = userIntercomSummary;
    emit userIntercomSummaryChanged();
}

void UserSession::setUserSessionSettings(const UserSessionSettings &userSessionSettings)
{
    if (m_userSessionSettings == userSessionSettings)
        return;
    m_userSessionSettings = userSessionSettings;
    emit userSessionSettingsChanged(this);
}

void UserSession::setVoIpDeviceToken(const QString &voIpDeviceToken)
{
    if (m_voIpDeviceToken == voIpDeviceToken)
        return;
    m_voIpDeviceToken = voIpDeviceToken;
    emit voIpDeviceTokenChanged(this);
}

void UserSession::setPushNotificationEncryptionKey(const QByteArray &pushNotificationEncryptionKey)
{
    if (m_pushNotificationEncryptionKey == pushNotificationEncryptionKey)
        return;
    m_pushNotificationEncryptionKey = pushNotificationEncryptionKey;
    emit pushNotificationEncryptionKeyChanged(this);
}

void UserSession::onLastTcpConnectionForThisSessionIsAboutToBeDestroyed()
{
    setUserIntercomSummary(emptyUserIntercomSummary());
    setUserSessionSettings(UserSessionSettings());
    if (m_clientType.isMobile() && !m_clientDeviceToken.isEmpty()) {
        m_pingTimeHistory = PingTimeHistory();
        return;
    }
    KELVO_DEBUG().noquote() << "The" << m_clientType.name()
                            << "client UserSession will be deleted because the last TcpConnection "
                               "with the client was destroyed.";
    deleteLater();
}

void UserSession::renewUdpCryptKey()
{
    m_udpCryptKey = AesCrypt::generateKey();
    m_udpCryptKeyRenewalTimer->start(udpCryptKeyRenewalInterval);
    emit udpCryptKeyChanged(this);
}

UserIntercomSummary UserSession::emptyUserIntercomSummary() const
{
    return UserIntercomSummary(m_userId, IntercomPeers(), IntercomPeers(), IntercomPeers(),
                               IntercomPeers());
}

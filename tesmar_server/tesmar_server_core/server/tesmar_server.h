#pragma once

#include "server/tesmar_server_config.h"
#include "server_context.h"
#include "tcp_listener.h"
#include "util/host_port.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

class CallManager;
class CanUsersChangePasswordChangeWatcher;
class Engine;
class EngineEventHandler;
class IntercomSummaryManager;
class MemoryTrimmer;
class PreLoginConnectionLimiter;
class PresenceStatusManager;
class PushNotificationSender;
class QTcpSocket;
class SslCertificateManager;
class TcpConnection;
class TcpConnectionPool;
class TesmarServerHealthProbe;
class TlsHandshakeRelay;
class UdpDatagramProcessor;
class UdpDatagramProcessorHandler;
class UserSession;
class UserSessionPool;
class UsersIntercomPermissionsChangeWatcher;

namespace client_server_protocol {
class NetworkMessage;
}

// The server context: owns the connections, sessions, managers, the listener and the watchers,
// is handed to every request handler, and is the one exit of decoded client messages and of
// HTTP sockets. Main thread only.
class TesmarServer : public QObject, public ServerContext
{
    Q_OBJECT

public:
    // The push sender, when given (tests), becomes the server's child; without one the server
    // makes one with the settings of the environment.
    TesmarServer(const TesmarServerConfig &config, Engine *engine, QObject *parent,
                 PushNotificationSender *pushNotificationSender = nullptr);
    ~TesmarServer() override;

    const TesmarServerConfig &config() const { return m_config; }
    qint64 startUtcMillis() const { return m_startUtcMillis; }
    Engine *engine() const override { return m_engine; }
    TcpConnectionPool *tcpConnectionPool() const override { return m_tcpConnectionPool; }
    UserSessionPool *userSessionPool() const override { return m_userSessionPool; }
    int webApiSessionTimeoutSec() const override { return m_config.webApiSessionTimeoutSec(); }
    int mobileSessionTimeoutSec() const override { return m_config.mobileSessionTimeoutSec(); }
    PresenceStatusManager *presenceStatusManager() const { return m_presenceStatusManager; }
    IntercomSummaryManager *intercomSummaryManager() const override
    {
        return m_intercomSummaryManager;
    }
    UdpDatagramProcessor *udpDatagramProcessor() const { return m_udpDatagramProcessor; }
    // Changes made with the engine's signals blocked are sent to the relay through it.
    UdpDatagramProcessorHandler *udpDatagramProcessorHandler() const
    {
        return m_udpDatagramProcessorHandler;
    }
    // Null until the first restartTcpUdpListeners, and after one that could not listen.
    TcpListener *tcpListener() const { return m_tcpListener; }
    CallManager *callManager() const { return m_callManager; }
    PushNotificationSender *pushNotificationSender() const override
    {
        return m_pushNotificationSender;
    }
    TcpConnectionList tcpConnectionsByUserIds(const QList<qint64> &userIds) override;
    TesmarServerHealthProbe *healthProbe() const { return m_healthProbe; }
    SslCertificateManager *sslCertificateManager() const { return m_sslCertificateManager; }
    PreLoginConnectionLimiter *preLoginConnectionLimiter() const
    {
        return m_preLoginConnectionLimiter.get();
    }

    // The address and port the listener is bound to; null without a listener.
    HostPort listeningHostPort() const;

signals:
    // Valid only during the emission.
    void networkMessage(const client_server_protocol::NetworkMessage &message,
                        TcpConnection *connection);
    // The receiver takes over the socket.
    void httpRequest(QTcpSocket *socket);

public slots:
    // Opens the port, TCP and UDP, or reopens it on the port already bound. A port that cannot
    // be opened ends the event loop with code 1.
    void restartTcpUdpListeners();
    void onNewConnection(QTcpSocket *socket);
    void onNewSocketDescriptor(qintptr socketDescriptor, const TcpListener::TlsSocketMaker &maker);
    void onNetworkMessage(const client_server_protocol::NetworkMessage &message,
                          TcpConnection *connection);
    // Tells the session's most recently bound connection its new UDP key.
    void onUserSessionUdpCryptKeyChanged(UserSession *userSession);

private:
    TesmarServerConfig m_config;
    qint64 m_startUtcMillis;
    Engine *m_engine;
    TcpConnectionPool *m_tcpConnectionPool = nullptr;
    UserSessionPool *m_userSessionPool = nullptr;
    PresenceStatusManager *m_presenceStatusManager = nullptr;
    IntercomSummaryManager *m_intercomSummaryManager = nullptr;
    UdpDatagramProcessor *m_udpDatagramProcessor = nullptr;
    UdpDatagramProcessorHandler *m_udpDatagramProcessorHandler = nullptr;
    TcpListener *m_tcpListener = nullptr;
    CallManager *m_callManager = nullptr;
    PushNotificationSender *m_pushNotificationSender = nullptr;
    TesmarServerHealthProbe *m_healthProbe = nullptr;
    SslCertificateManager *m_sslCertificateManager = nullptr;
    EngineEventHandler *m_engineEventHandler = nullptr;
    UsersIntercomPermissionsChangeWatcher *m_usersIntercomPermissionsChangeWatcher = nullptr;
    CanUsersChangePasswordChangeWatcher *m_canUsersChangePasswordChangeWatcher = nullptr;
    TlsHandshakeRelay *m_tlsHandshakeRelay = nullptr;
    std::unique_ptr<PreLoginConnectionLimiter> m_preLoginConnectionLimiter;
    MemoryTrimmer *m_memoryTrimmer = nullptr;
};

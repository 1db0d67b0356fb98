#pragma once

#include "messages/connection/handshake_request.h"
#include "messages/connection/handshake_response.h"
#include "messages/connection/login_request.h"
#include "messages/connection/login_response.h"
#include "native_test_client.h"
#include "ssl_certificate_util.h"
#include "tcp_connection.h"
#include "tcp_connection_pool.h"
#include "tcp_listener.h"
#include "tcp_socket_worker_thread.h"

#include "wait_until.h"
#include <QList>
#include <QPointer>
#include <QSemaphore>
#include <QTcpSocket>

#include <memory>

// A TLS listener on a free loopback port that hands every accepted socket to a connection
// pool, answers handshakes the way the server does (the version is stored first), accepts every
// login with the session id "session-" and the user name, and keeps a copy of every other
// message the pool relays.
class PoolTestServer
{
public:
    struct Received {
        QPointer<TcpConnection> connection;
        std::shared_ptr<client_server_protocol::NetworkMessage> message;
    };

    // One throw-away identity per test program.
    static const SslCertificate &identity()
    {
        static const SslCertificate certificate = createSelfSignedSslCertificate();
        return certificate;
    }

    PoolTestServer()
        : m_listener(HostPort(QStringLiteral("127.0.0.1"), 0), identity().certificate(),
                     identity().privateKey())
    {
        QObject::connect(&m_listener, &TcpListener::newConnection, &m_context,
                         [this](QTcpSocket *socket) {
                             if (holdsSockets)
                                 heldSockets.append(socket);
                             else
                                 pool.createConnection(socket);
                         });
        QObject::connect(&pool, &TcpConnectionPool::connectionCreated, &m_context,
                         [this](TcpConnection *connection) { connections.append(connection); });
        QObject::connect(&pool, &TcpConnectionPool::networkMessage, &m_context,
                         [this](const client_server_protocol::NetworkMessage &message,
                                TcpConnection *connection) { onMessage(message, connection); });
    }

    ~PoolTestServer() { qDeleteAll(heldSockets); }

    quint16 port() const { return m_listener.serverPort(); }

    // True once every socket worker thread has handled what was queued to it before the call,
    // so that the sends and log lines of workers that are going away end with their test.
    static bool waitForSocketWorkerThreads(int timeoutMillis = 30000)
    {
        const QList<tcp_connection_impl::TcpSocketWorkerThread *> threads =
            tcp_connection_impl::TcpSocketWorkerThread::threads();
        // Shared, so that a late marker still finds it after a timeout.
        const auto handled = std::make_shared<QSemaphore>();
        for (tcp_connection_impl::TcpSocketWorkerThread *thread : threads) {
            auto *marker = new QObject;
            marker->moveToThread(thread);
            QMetaObject::invokeMethod(marker, [handled] { handled->release(); });
            marker->deleteLater();
        }
        return handled->tryAcquire(int(threads.size()), timeoutMillis);
    }

    // A connected client and the server's connection for it.
    std::unique_ptr<test_support::NativeTestClient> connectClient(TcpConnection **connection)
    {
        auto client = std::make_unique<test_support::NativeTestClient>();
        const int before = int(connections.size());
        if (!client->connectToServer(QHostAddress::LocalHost, port()) ||
            !test_support::waitUntil([&] { return connections.size() > before; }, 30000)) {
            return nullptr;
        }
        *connection = connections.at(before);
        return client;
    }

    bool waitForReceived(int count, int timeoutMillis = 30000)
    {
        return test_support::waitUntil([&] { return received.size() >= count; }, timeoutMillis);
    }

    TcpConnectionPool pool;
    QList<QPointer<TcpConnection>> connections;
    QList<Received> received;
    // Sockets are kept instead of being handed to the pool.
    bool holdsSockets = false;
    QList<QTcpSocket *> heldSockets;

private:
    void onMessage(const client_server_protocol::NetworkMessage &message, TcpConnection *connection)
    {
        using namespace client_server_protocol;
        if (message.type() == NetworkMessageType::HandshakeRequest) {
            const auto &request = static_cast<const HandshakeRequest &>(message);
            connection->setClientProtocolVersion(request.clientProtocolVersion());
            connection->sendToClient(HandshakeResponse(request.requestId(), ResponseError(), 21, 21,
                                                       HostPort(), QByteArray("server-id"),
                                                       NetworkMessageType::allValues()));
            return;
        }
        if (message.type() == NetworkMessageType::LoginRequest) {
            const auto &request = static_cast<const LoginRequest &>(message);
            const QByteArray sessionId = "session-" + request.userName().toUtf8();
            connection->sendToClient(LoginResponse(
                request.requestId(), LoginResponseStatus::Success, sessionId, 1, false));
            connection->setUserSessionId(sessionId);
            return;
        }
        received.append({connection, std::shared_ptr<NetworkMessage>(message.clone())});
    }

    TcpListener m_listener;
    // Receives the signals; goes first, so that nothing is recorded while the rest goes.
    QObject m_context;
};

#pragma once

#include "connections/tcp_connection_finder.h"
#include "dao/room_dao.h"
#include "dao/user_dao.h"
#include "engine.h"
#include "engine_test_support.h"
#include "intercom/intercom_summary_manager.h"
#include "messages/connection/server_error_event.h"
#include "native_test_client.h"
#include "presence/presence_status_manager.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server_context.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "ssl_certificate_util.h"
#include "storage_cache.h"
#include "storage_test_support.h"
#include "tcp_connection.h"
#include "tcp_connection_pool.h"
#include "tcp_listener.h"
#include "tests/recording_push_notification_sender.h"
#include "util/host_port.h"

#include "wait_until.h"
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace server_core_test {

// A client and the server's connection for it.
struct TestClient {
    std::unique_ptr<test_support::NativeTestClient> client;
    QPointer<TcpConnection> connection;
};

// The server as sessions and the finder see it: a real engine over a database in a temporary
// folder, the connection and session pools, and a TLS listener on a free loopback port whose
// sockets become connections.
class TestServerContext : public ServerContext
{
public:
    // One throw-away identity per test program.
    static const SslCertificate &identity()
    {
        static const SslCertificate certificate = createSelfSignedSslCertificate();
        return certificate;
    }

    explicit TestServerContext(int webApiSessionTimeoutSec = 1800,
                               int mobileSessionTimeoutSec = 604800)
        : m_webApiSessionTimeoutSec(webApiSessionTimeoutSec)
        , m_mobileSessionTimeoutSec(mobileSessionTimeoutSec)
        , m_tcpConnectionPool(std::make_unique<TcpConnectionPool>())
        , m_userSessionPool(std::make_unique<UserSessionPool>(this, nullptr))
        , m_listener(HostPort(QStringLiteral("127.0.0.1"), 0), identity().certificate(),
                     identity().privateKey())
    {
        QObject::connect(&m_listener, &TcpListener::newConnection, m_tcpConnectionPool.get(),
                         [this](QTcpSocket *socket) {
                             m_lastConnection = m_tcpConnectionPool->createConnection(socket);
                         });
    }

    // As the server goes: the sessions with their connections first, the managers last.
    ~TestServerContext()
    {
        m_userSessionPool.reset();
        m_tcpConnectionPool.reset();
        m_intercomSummaryManager.reset();
        m_presenceStatusManager.reset();
    }

    Engine *engine() const override { return m_engine.engine(); }
    engine_test::TestEngine &testEngine() { return m_engine; }
    TcpConnectionPool *tcpConnectionPool() const override { return m_tcpConnectionPool.get(); }
    UserSessionPool *userSessionPool() const override { return m_userSessionPool.get(); }
    // Null until createManagers.
    IntercomSummaryManager *intercomSummaryManager() const override
    {
        return m_intercomSummaryManager.get();
    }
    PresenceStatusManager *presenceStatusManager() const { return m_presenceStatusManager.get(); }
    PushNotificationSender *pushNotificationSender() const override
    {
        return &m_pushNotificationSender;
    }
    TcpConnectionList tcpConnectionsByUserIds(const QList<qint64> &userIds) override
    {
        return TcpConnectionFinder(this).byUserIds(userIds);
    }
    RecordingPushNotificationSender &recordingPushNotificationSender()
    {
        return m_pushNotificationSender;
    }
    int webApiSessionTimeoutSec() const override { return m_webApiSessionTimeoutSec; }
    int mobileSessionTimeoutSec() const override { return m_mobileSessionTimeoutSec; }

    void destroyUserSessionPool() { m_userSessionPool.reset(); }

    // The presence and intercom managers, made in the server's order.
    void createManagers()
    {
        m_presenceStatusManager = std::make_unique<PresenceStatusManager>(this, nullptr);
        m_intercomSummaryManager = std::make_unique<IntercomSummaryManager>(this, nullptr);
    }

    // With the managers, users 1 to 5 of whom 3 is an administrator, and room 10 shared by
    // users 1, 2 and 5.
    static std::unique_ptr<TestServerContext> withManagersAndRoomMates()
    {
        auto server = std::make_unique<TestServerContext>();
        server->createManagers();
        for (qint64 userId = 1; userId <= 5; ++userId)
            server->addUser(userId, QStringLiteral("user%1").arg(userId), userId == 3);
        for (qint64 userId : {1, 2, 5})
            server->addMember(userId, 10);
        return server;
    }

    void addUser(qint64 userId, const QString &userName, bool isAdmin = false)
    {
        m_engine.storage()->userDao()->insertOrReplaceUser(
            storage_test::testUser(userId, userName, isAdmin));
    }

    // The room is made when missing.
    void addMember(qint64 userId, qint64 roomId)
    {
        RoomDao *rooms = m_engine.storage()->roomDao();
        if (rooms->findRoomByRoomId(roomId).isNull())
            rooms->insertOrReplaceRoom(
                storage_test::testRoom(roomId, QStringLiteral("room%1").arg(roomId)));
        engine()->userToRoomRelationEngine()->createUserToRoomRelation(
            storage_test::testRelation(userId, roomId));
    }

    UserSession *createSession(qint64 userId, ClientType clientType = ClientType::Windows,
                               const QString &clientDeviceToken = QString())
    {
        return m_userSessionPool->createUserSession(userId, makeUserSessionId(), clientType,
                                                    clientDeviceToken, QString(), QByteArray(),
                                                    false);
    }

    // A connected client; its connection is bound to the session when one is given, after it
    // takes the handshake as done when asked (only such connections get broadcasts). A null
    // connection when the client could not connect.
    TestClient connectClient(UserSession *session = nullptr, bool isHandshakeDone = false)
    {
        TestClient result{std::make_unique<test_support::NativeTestClient>(), nullptr};
        m_lastConnection = nullptr;
        if (!result.client->connectToServer(QHostAddress::LocalHost, m_listener.serverPort()) ||
            !test_support::waitUntil([this] { return !m_lastConnection.isNull(); }))
            return result;
        result.connection = m_lastConnection;
        if (isHandshakeDone)
            result.connection->setClientProtocolVersion(
                test_support::NativeTestClient::protocolVersion);
        if (session != nullptr)
            result.connection->setUserSessionId(session->userSessionId());
        return result;
    }

private:
    int m_webApiSessionTimeoutSec;
    int m_mobileSessionTimeoutSec;
    engine_test::TestEngine m_engine;
    std::unique_ptr<TcpConnectionPool> m_tcpConnectionPool;
    std::unique_ptr<UserSessionPool> m_userSessionPool;
    TcpListener m_listener;
    QPointer<TcpConnection> m_lastConnection;
    std::unique_ptr<PresenceStatusManager> m_presenceStatusManager;
    std::unique_ptr<IntercomSummaryManager> m_intercomSummaryManager;
    mutable RecordingPushNotificationSender m_pushNotificationSender;
};

using SentMessages = std::vector<std::unique_ptr<client_server_protocol::NetworkMessage>>;

// The messages the server sent the client so far, the work already posted to the main loop
// included: a marker sent behind that work ends the list. None when the marker does not come.
inline std::optional<SentMessages> takeMessagesSentSoFar(TestClient &client)
{
    static const QString marker = QStringLiteral("end of the messages sent so far");
    if (client.connection.isNull())
        return std::nullopt;
    QTimer::singleShot(0, client.connection.data(), [connection = client.connection] {
        connection->sendToClient(client_server_protocol::ServerErrorEvent(marker));
    });
    SentMessages result;
    for (;;) {
        std::unique_ptr<client_server_protocol::NetworkMessage> message =
            client.client->takeMessage();
        if (message == nullptr)
            return std::nullopt;
        const auto *error = dynamic_cast<client_server_protocol::ServerErrorEvent *>(message.get());
        if (error != nullptr && error->explanation() == marker)
            return result;
        result.push_back(std::move(message));
    }
}

} // namespace server_core_test

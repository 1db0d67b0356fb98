/*
 * Runs real clients over loopback against one in-process server and checks where each accepted
 * socket ends up: with the HTTP consumer, in the native connection pool, or closed. Handlers
 * connected once in initTestCase() record the outcome in member lists that the tests poll. init()
 * empties those lists before each test, and cleanup() waits until the native connections are gone,
 * so that no test sees what an earlier one left.
 */
#include "intake/tcp_socket_receiver.h"
#include "intake/tls_handshake_relay.h"
#include "log_capture.h"
#include "messages/connection/handshake_request.h"
#include "native_test_client.h"
#include "tcp_connection.h"
#include "tcp_connection_pool.h"
#include "tests/in_process_server.h"
#include "values/data_frame.h"
#include "wait_until.h"

#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>

using client_server_protocol::HandshakeRequest;
using client_server_protocol::NetworkMessage;
using client_server_protocol::NetworkMessageType;
using test_support::LogCapture;
using test_support::NativeTestClient;
using test_support::waitUntil;

namespace {

// A whole serialized native frame; firstBytesDecide() recognizes this row by the frame signature
// and then also expects the message to arrive.
QByteArray handshakeFrame()
{
    return DataFrame(HandshakeRequest(7, 21, HostPort(), NetworkMessageType::allValues())
                         .toByteArray(false))
        .toByteArray();
}

} // namespace

class TestTcpSocketReceiver : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<InProcessServer> m_server;
    // Guarded pointers: an entry whose object was deleted elsewhere reads as null, so deleting the
    // whole list is still harmless.
    QList<QPointer<QTcpSocket>> m_httpSockets;
    QList<QPointer<TcpConnection>> m_connections;
    QList<NetworkMessageType> m_messageTypes;

    // Null when the connection fails, so callers verify the result before using it.
    std::unique_ptr<NativeTestClient> connectClient()
    {
        auto client = std::make_unique<NativeTestClient>();
        if (!client->connectToServer(QHostAddress::LocalHost, m_server->port()))
            return nullptr;
        return client;
    }

    // Receivers are children of the server, so a search below it finds them. One that has called
    // deleteLater() still counts until the event loop deletes it.
    int receiverCount() const
    {
        return int(m_server->server().findChildren<TcpSocketReceiver *>().size());
    }

    // The intake has nothing left of the client: no receiver, no socket handed anywhere.
    bool isForgotten() const { return receiverCount() == 0; }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<InProcessServer>();
        QVERIFY(m_server->port() != 0);
        connect(&m_server->server(), &TesmarServer::httpRequest, this, [this](QTcpSocket *socket) {
            // The consumer takes the socket over; with this parent it goes with the test object at
            // the latest.
            socket->setParent(this);
            m_httpSockets.append(socket);
        });
        connect(m_server->server().tcpConnectionPool(), &TcpConnectionPool::connectionCreated, this,
                [this](TcpConnection *connection) { m_connections.append(connection); });
        // The type alone is kept: it is enough to show that the frame reached the native side
        // readable.
        connect(&m_server->server(), &TesmarServer::networkMessage, this,
                [this](const NetworkMessage &message, TcpConnection *) {
                    m_messageTypes.append(message.type());
                });
    }

    void init()
    {
        // The HTTP sockets belong to the test and are deleted here, while the native connections
        // are only forgotten.
        qDeleteAll(m_httpSockets);
        m_httpSockets.clear();
        m_connections.clear();
        m_messageTypes.clear();
    }

    // A connection's worker logs its disconnection from its own thread; that must happen while
    // its test runs, not while the test framework moves on to the next one.
    void cleanup()
    {
        // The test's client was a local object and is gone by now, which ends its connection. With
        // no connections recorded the condition holds at once.
        QVERIFY(waitUntil([&] {
            return std::all_of(
                m_connections.cbegin(), m_connections.cend(),
                [](const QPointer<TcpConnection> &connection) { return connection.isNull(); });
        }));
    }

    void cleanupTestCase()
    {
        qDeleteAll(m_httpSockets);
        m_server.reset();
    }

    void firstBytesDecide_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("isHttp");
        QTest::newRow("GET") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n") << true;
        // The receiver peeks at 8 bytes, here the 7 letters of the word and the space, so even the
        // longest method words fit.
        QTest::newRow("OPTIONS") << QByteArray("OPTIONS * HTTP/1.1\r\n\r\n") << true;
        QTest::newRow("PATCH") << QByteArray("PATCH /api/v1/x HTTP/1.1\r\n\r\n") << true;
        // Six bytes, fewer than the peek size, and nothing after the word: a complete method word
        // decides without a following space.
        QTest::newRow("method word alone") << QByteArray("DELETE") << true;
        // The comparison is case-sensitive, so this goes to the native side.
        QTest::newRow("lower-case get") << QByteArray("get / HTTP/1.1\r\n\r\n") << false;
        QTest::newRow("native frame") << handshakeFrame() << false;
        // No method word begins with this byte, so a single byte is enough to decide.
        QTest::newRow("one other byte") << QByteArray("x") << false;
    }

    // Nothing is consumed: the consumer reads every byte, a native frame sent first included.
    void firstBytesDecide()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, isHttp);
        const std::unique_ptr<NativeTestClient> client = connectClient();
        QVERIFY(client);
        client->sendRaw(bytes);
        // Waiting for either list lets a socket sent the wrong way fail in the comparisons below
        // instead of running into the timeout.
        QVERIFY(waitUntil([&] { return !m_httpSockets.isEmpty() || !m_connections.isEmpty(); }));
        QCOMPARE(m_httpSockets.size(), isHttp ? 1 : 0);
        QCOMPARE(m_connections.size(), isHttp ? 0 : 1);
        if (isHttp) {
            QTcpSocket *socket = m_httpSockets.first();
            // The handshake ran on a worker thread; the consumer must get the socket back on the
            // main thread.
            QVERIFY(socket->thread() == thread());
            // The bytes may arrive in several parts, so the read waits for the full number.
            QVERIFY(waitUntil([&] { return socket->bytesAvailable() >= bytes.size(); }));
            QCOMPARE(socket->readAll(), bytes);
        } else if (bytes.startsWith(DataFrame::signature())) {
            QVERIFY(waitUntil([&] { return !m_messageTypes.isEmpty(); }));
            QCOMPARE(m_messageTypes,
                     QList<NetworkMessageType>{NetworkMessageType::HandshakeRequest});
        }
        QVERIFY(waitUntil([&] { return isForgotten(); }));
    }

    // A method word that comes in pieces is waited for, past the re-check ticks.
    void methodWordInPieces()
    {
        const std::unique_ptr<NativeTestClient> client = connectClient();
        QVERIFY(client);
        // These two bytes begin GET but complete no method word, so classify() returns undecided.
        client->sendRaw("GE");
        // Two re-check intervals make 2 seconds, well inside the default give-up time of 10
        // seconds.
        QTest::qWait(int(TcpSocketReceiver::recheckMillis) * 2);
        QVERIFY(m_httpSockets.isEmpty());
        QVERIFY(m_connections.isEmpty());
        client->sendRaw("T / HTTP/1.1\r\n\r\n");
        QVERIFY(waitUntil([&] { return !m_httpSockets.isEmpty(); }));
        QTcpSocket *socket = m_httpSockets.first();
        // 14 characters of request line and two line ends of 2 bytes each make 18, the first piece
        // included.
        QVERIFY(waitUntil([&] { return socket->bytesAvailable() >= 18; }));
        QCOMPARE(socket->readAll(), QByteArray("GET / HTTP/1.1\r\n\r\n"));
        QVERIFY(m_connections.isEmpty());
    }

    // Silent after the handshake, or only part of a method word: closed at the give-up time,
    // without a log line.
    void silentClientsAreDropped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("part of a method word") << QByteArray("OPTIO");
    }

    void silentClientsAreDropped()
    {
        QFETCH(QByteArray, bytes);
        // A receiver reads this value in its constructor, so it must be set before the client
        // connects.
        TcpSocketReceiver::setGiveUpMillis(1500);
        // The value is static and outlives the test; the guard restores it even when a failed
        // check returns early.
        const auto restore = qScopeGuard(
            [] { TcpSocketReceiver::setGiveUpMillis(TcpSocketReceiver::defaultGiveUpMillis); });
        LogCapture capture;
        const std::unique_ptr<NativeTestClient> client = connectClient();
        QVERIFY(client);
        if (!bytes.isEmpty())
            client->sendRaw(bytes);
        // The clock starts after the connection is made, when the receiver's timer may already be
        // running. The lower bound is therefore 1000 rather than the full 1500 milliseconds.
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(client->waitForDisconnected());
        QVERIFY2(elapsed.elapsed() >= 1000, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(waitUntil([&] { return isForgotten(); }));
        QVERIFY(m_httpSockets.isEmpty());
        QVERIFY(m_connections.isEmpty());
        QCOMPARE(capture.count(QtWarningMsg) + capture.count(QtCriticalMsg), 0);
    }

    void clientLeavingBeforeSending()
    {
        std::unique_ptr<NativeTestClient> client = connectClient();
        QVERIFY(client);
        // Only once the receiver exists does the client's leaving test the receiver and not the
        // handshake before it.
        QVERIFY(waitUntil([&] { return receiverCount() == 1; }));
        client.reset();
        QVERIFY(waitUntil([&] { return isForgotten(); }));
        // A socket is handed over by a queued call after its receiver is destroyed, so a wrong
        // hand-over would show only a little later.
        QTest::qWait(100);
        QVERIFY(m_httpSockets.isEmpty());
        QVERIFY(m_connections.isEmpty());
    }

    // The handshake runs off the main thread; a peer that never completes it is cut off.
    void peersWithoutTls_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxMillis");
        // Plain HTTP is not a valid TLS hello, so the handshake must fail long before its timeout.
        QTest::newRow("plain HTTP") << QByteArray("GET / HTTP/1.1\r\n\r\n") << 5000;
        // Nothing arrives that could fail, so only the handshake timeout ends this one; 5 seconds
        // are allowed on top.
        QTest::newRow("silent") << QByteArray()
                                << int(TlsHandshakeRelay::handshakeTimeoutMillis) + 5000;
    }

    void peersWithoutTls()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxMillis);
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, m_server->port());
        QVERIFY(client.waitForConnected(30000));
        client.write(bytes);
        QElapsedTimer elapsed;
        elapsed.start();
        // The wait is longer than the permitted time, so a late close is reported below with its
        // measured duration.
        QVERIFY(waitUntil([&] { return client.state() == QAbstractSocket::UnconnectedState; },
                          maxMillis + 30000));
        QVERIFY2(elapsed.elapsed() < maxMillis, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(m_httpSockets.isEmpty());
        QVERIFY(m_connections.isEmpty());
        // A receiver takes encrypted sockets, so a failed handshake must leave none behind.
        QCOMPARE(receiverCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTcpSocketReceiver)
#include "tst_tcp_socket_receiver.moc"

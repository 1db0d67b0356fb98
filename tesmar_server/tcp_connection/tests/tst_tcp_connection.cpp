/*
 * Runs a real TLS client against a PoolTestServer in one process and checks framing, size limits,
 * compression, the ping timeout, session binding and back pressure of server connections. The
 * client and the pool's signals run on the test's thread, while sockets are read and written on
 * worker threads, so results are awaited with a running event loop before they are compared. Ping
 * requests serve as markers: a ping sent last and received shows that the bytes before it were
 * dealt with and that the connection still works. Log lines are part of the checked behaviour, so
 * rewording a message in the server breaks tests here.
 */
#include "allocation_meter.h"
#include "log_capture.h"
#include "messages/connection/ping_request.h"
#include "messages/connection/server_error_event.h"
#include "messages/real_time/svc_video_frame_event.h"
#include "pool_test_server.h"
#include "tcp_socket_worker.h"
#include "values/data_frame.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

using client_server_protocol::HandshakeRequest;
using client_server_protocol::NetworkMessage;
using client_server_protocol::NetworkMessageType;
using client_server_protocol::PingRequest;
using client_server_protocol::ServerErrorEvent;
using client_server_protocol::SvcVideoFrameEvent;
using tcp_connection_impl::TcpSocketWorker;
using test_support::AllocationMeter;
using test_support::LogCapture;
using test_support::NativeTestClient;

namespace {

QByteArray pingFrame(qint32 requestId)
{
    return DataFrame(PingRequest(requestId, 1000 + requestId, 7).toByteArray(false)).toByteArray();
}

// Gives the ids in the order of arrival and skips other message types, so a comparison with a list
// checks order, loss and duplicates of pings at once.
QList<qint32> pingIds(const PoolTestServer &server)
{
    QList<qint32> ids;
    for (const PoolTestServer::Received &received : server.received) {
        if (received.message->type() == NetworkMessageType::PingRequest)
            ids.append(static_cast<const PingRequest &>(*received.message).requestId());
    }
    return ids;
}

// Waits without running this thread's event loop, so that the test's client reads nothing.
bool waitForLogLine(const LogCapture &capture, const QString &fragment, int timeoutMillis)
{
    // The log is looked at before the deadline in each round, so a line that comes during the last
    // sleep still counts. As this thread only sleeps here, the line has to be logged by another
    // one, such as a socket worker.
    QDeadlineTimer deadline(timeoutMillis);
    while (!capture.contains(fragment)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

} // namespace

class TestTcpConnection : public QObject
{
    Q_OBJECT

private slots:
    // The certificate is created on this first use. When initTestCase fails, Qt Test runs none of
    // the test functions, so a missing identity shows up once here and not as a connection failure
    // in each test.
    void initTestCase() { QVERIFY(!PoolTestServer::identity().isNull()); }

    // Runs after every test function and data row, also after a failed one, when the local server
    // and client of the test are already destroyed. The ping timeout is static, so a shortened one
    // would otherwise carry over into the workers of later tests.
    void cleanup()
    {
        TcpSocketWorker::setPingTimeoutMillis(TcpSocketWorker::defaultPingTimeoutMillis);
        // Sends queued to a connection that went (the ping timeout's) log their write errors
        // now, not in the next test's capture.
        QVERIFY(PoolTestServer::waitForSocketWorkerThreads());
    }

    void framing_data()
    {
        QTest::addColumn<QList<QByteArray>>("writes");
        QTest::addColumn<QList<qint32>>("expectedIds");
        QTest::addColumn<QStringList>("expectedCriticals");

        const QByteArray one = pingFrame(1);
        const QByteArray two = pingFrame(2);
        QByteArray badChecksum = pingFrame(3);
        // XOR with a mask that is not zero changes the byte whatever its value was, so the frame
        // is certain to be damaged.
        badChecksum[12] = char(badChecksum[12] ^ 0x55);
        // The explicit length 4 keeps the zero byte, at which a plain C string would end. The
        // frame around the four bytes is well formed, so it passes the framing and fails only when
        // the message is decoded.
        const QByteArray undecodable = DataFrame(QByteArray("\x05\x00zz", 4)).toByteArray();
        QByteArray badLength = DataFrame::signature();
        // Four 0xff bytes read the same in either byte order, as -1 in a signed 32-bit number, and
        // so can't be a usable length. The 8 is needed because the literal contains zero bytes.
        badLength.append("\xff\xff\xff\xff\x00\x00\x00\x00", 8);

        // Each row gives the separate writes, the ping ids that must arrive and a fragment of each
        // critical log line that must appear.
        QTest::newRow("two frames in one write")
            << QList<QByteArray>{one + two} << QList<qint32>{1, 2} << QStringList();
        QTest::newRow("one frame split in its signature")
            << QList<QByteArray>{one.left(5), one.mid(5)} << QList<qint32>{1} << QStringList();
        QTest::newRow("one frame split in its payload")
            << QList<QByteArray>{one.left(one.size() - 3), one.right(3)} << QList<qint32>{1}
            << QStringList();
        QTest::newRow("undecodable frame between good ones")
            << QList<QByteArray>{one + undecodable + two} << QList<qint32>{1, 2}
            << QStringList{"Cannot create NetworkMessage from DataFrame."};
        QTest::newRow("bad checksum between good ones")
            << QList<QByteArray>{one + badChecksum + two} << QList<qint32>{1, 2}
            << QStringList{"Wrong checksum:"};
        QTest::newRow("bytes before a frame") << QList<QByteArray>{"no frame here" + one}
                                              << QList<qint32>{1} << QStringList{"found at index"};
        QTest::newRow("bad length before a frame")
            << QList<QByteArray>{badLength + one} << QList<qint32>{1}
            << QStringList{"Invalid dataLength:"};
    }

    // Good frames around bad ones arrive without further bytes; the connection stays.
    void framing()
    {
        QFETCH(QList<QByteArray>, writes);
        QFETCH(QList<qint32>, expectedIds);
        QFETCH(QStringList, expectedCriticals);

        PoolTestServer server;
        TcpConnection *connection = nullptr;
        auto client = server.connectClient(&connection);
        QVERIFY(client);
        // Starts after the connection is made, so that only what the frames cause is counted
        // below.
        LogCapture capture;
        for (const QByteArray &write : writes) {
            client->sendRaw(write);
            // Each part is handed to the system before the next one is queued, which keeps the
            // parts from being collected into a single write in the client.
            QVERIFY(client->waitForBytesWritten());
        }
        // This wait comes before any further bytes are sent: a frame left lying in the input
        // buffer until the next read would make it time out.
        QVERIFY(server.waitForReceived(int(expectedIds.size())));

        // The extra ping shows that the connection survived the bad input. Since the whole list is
        // compared, a frame delivered twice or a damaged one that got through fails too: for ids 1
        // and 2 it has to be exactly 1, 2, 99.
        client->sendRaw(pingFrame(99));
        QVERIFY(server.waitForReceived(int(expectedIds.size()) + 1));
        QCOMPARE(pingIds(server), expectedIds + QList<qint32>{99});
        QVERIFY(server.received.first().connection == connection);
        const QStringList criticals = capture.texts(QtCriticalMsg);
        // Each expected fragment has to occur in exactly one critical line, so a bad frame that is
        // reported again at a later read fails the row.
        for (const QString &expected : expectedCriticals)
            QVERIFY2(criticals.filter(expected).size() == 1, qPrintable(criticals.join('\n')));
        if (expectedCriticals.isEmpty())
            QVERIFY2(criticals.isEmpty(), qPrintable(criticals.join('\n')));
    }

    void frameSizeLimit_data()
    {
        QTest::addColumn<int>("payloadSize");
        QTest::addColumn<bool>("isLoggedIn");
        QTest::addColumn<bool>("isDelivered");

        // The limits are 8388608 bytes for a logged-in connection and 65536 before login. They
        // apply to the payload alone, without the frame's header, and the limit itself is still
        // allowed.
        const int largest = int(TcpSocketWorker::maxDataFramePayloadSize);
        const int largestBeforeLogin = int(TcpSocketWorker::maxPreLoginDataFramePayloadSize);
        QTest::newRow("largest payload") << largest << true << true;
        QTest::newRow("one byte more") << largest + 1 << true << false;
        QTest::newRow("largest before login") << largestBeforeLogin << false << true;
        QTest::newRow("one byte more before login") << largestBeforeLogin + 1 << false << false;
    }

    // The largest frame arrives over many reads; a longer one is refused and the connection
    // goes on, but before login it is closed.
    void frameSizeLimit()
    {
        QFETCH(int, payloadSize);
        QFETCH(bool, isLoggedIn);
        QFETCH(bool, isDelivered);

        PoolTestServer server;
        TcpConnection *connection = nullptr;
        auto client = server.connectClient(&connection);
        QVERIFY(client);
        // PoolTestServer answers the login and binds the session id itself without recording the
        // request, so the received list is still empty afterwards.
        if (isLoggedIn)
            QVERIFY(client->login(QStringLiteral("alice"), QStringLiteral("pw")));
        // Type, string tag and string length come before the text.
        const ServerErrorEvent event(QString(payloadSize - 7, QLatin1Char('a')));
        const QByteArray payload = event.toByteArray(false);
        // Guards the 7 bytes assumed above: for 65536 the text has 65529 letters of one byte each.
        // If the encoding changed, the rows would no longer sit exactly on the limit, and this
        // line would say so.
        QCOMPARE(payload.size(), payloadSize);
        LogCapture capture;
        // The ping follows in the same send, so a refused frame has to be stepped over correctly
        // for the ping to be found behind it.
        client->sendRaw(DataFrame(payload).toByteArray() + pingFrame(1));
        if (!isLoggedIn && !isDelivered) {
            QVERIFY(client->waitForDisconnected());
            // The client can notice the disconnection before the worker has finished, so the
            // worker threads are waited for before the log and the messages are checked.
            QVERIFY(PoolTestServer::waitForSocketWorkerThreads());
            // The ping sent behind the oversized frame must not be delivered either: the
            // connection ends at that frame.
            QVERIFY(server.received.isEmpty());
            // The numbers in the text are those of the only row that gets here, 65536 + 1 against
            // 65536, and have to follow a change of the limit.
            QCOMPARE(
                capture.texts(QtWarningMsg),
                QStringList(QStringLiteral("A frame of 65537 bytes before login exceeds the "
                                           "limit of 65536 bytes. The connection is closed.")));
            return;
        }
        // With the frame delivered, the event and the ping are recorded; with it refused, only the
        // ping.
        QVERIFY(server.waitForReceived(isDelivered ? 2 : 1, 60000));
        QCOMPARE(server.received.first().message->type(), isDelivered
                                                              ? NetworkMessageType::ServerErrorEvent
                                                              : NetworkMessageType::PingRequest);
        QCOMPARE(pingIds(server), QList<qint32>{1});
        QCOMPARE(capture.contains("Invalid dataLength:"), !isDelivered);
    }

    // The bytes a socket holds when it reaches the pool raise no readyRead of their own.
    void bytesBeforeStartAreRead()
    {
        PoolTestServer server;
        // Has to be set before the client connects, as the server decides about a socket at the
        // moment it is accepted.
        server.holdsSockets = true;
        NativeTestClient client;
        QVERIFY(client.connectToServer(QHostAddress::LocalHost, server.port()));
        client.sendRaw(pingFrame(1) + pingFrame(2));
        QVERIFY(client.waitForBytesWritten());
        // Both frames have to lie decrypted in the socket before the pool gets it; otherwise a
        // later readyRead could deliver them and the test would prove nothing. Doubling one size
        // works because the two ping frames are equally long.
        QVERIFY(test_support::waitUntil([&] {
            return server.heldSockets.size() == 1 &&
                   server.heldSockets.first()->bytesAvailable() == 2 * pingFrame(1).size();
        }));
        // Taking the socket out of the list matters: PoolTestServer deletes what is still in it,
        // while this socket now belongs to its worker.
        server.pool.createConnection(server.heldSockets.takeFirst());
        QVERIFY(server.waitForReceived(2));
        QCOMPARE(pingIds(server), (QList<qint32>{1, 2}));
    }

    // A peer that left before the pool took its socket still has its bytes read, and its
    // connection ends although the socket reports no disconnection any more.
    void peerGoneBeforeStart()
    {
        PoolTestServer server;
        server.holdsSockets = true;
        NativeTestClient client;
        QVERIFY(client.connectToServer(QHostAddress::LocalHost, server.port()));
        client.sendRaw(pingFrame(1));
        QVERIFY(client.waitForBytesWritten());
        client.disconnectFromServer();
        QVERIFY(test_support::waitUntil([&] {
            return server.heldSockets.size() == 1 &&
                   server.heldSockets.first()->state() == QAbstractSocket::UnconnectedState;
        }));
        // Created before the socket is handed over, so that the end of the connection can't be
        // missed.
        QSignalSpy destroyed(&server.pool, &TcpConnectionPool::connectionDestroyed);
        server.pool.createConnection(server.heldSockets.takeFirst());
        QVERIFY(test_support::waitUntil([&] { return destroyed.count() == 1; }));
        // The server keeps a clone of each message, so the ping can still be read after its
        // connection is destroyed.
        QCOMPARE(pingIds(server), QList<qint32>{1});
    }

    void compression_data()
    {
        QTest::addColumn<QList<bool>>("handshakesWithMark");

        // An entry is one handshake, sent in this order; the last one decides. With true and then
        // false, the replies after the second handshake are uncompressed again.
        QTest::newRow("no handshake") << QList<bool>();
        QTest::newRow("handshake with the mark") << QList<bool>{true};
        QTest::newRow("handshake without the mark") << QList<bool>{false};
        QTest::newRow("later handshake without the mark") << QList<bool>{true, false};
        QTest::newRow("later handshake with the mark") << QList<bool>{false, true};
    }

    // Compressed are only the replies after a handshake that listed the mark (its own reply
    // included), with more than 256 argument bytes and of a type that allows it.
    void compression()
    {
        QFETCH(QList<bool>, handshakesWithMark);

        PoolTestServer server;
        TcpConnection *connection = nullptr;
        auto client = server.connectClient(&connection);
        QVERIFY(client);
        // The client announces that it reads compressed arguments by listing this type among those
        // it supports, so removing it alone turns compression off.
        QList<qint16> withoutMark = NetworkMessageType::allValues();
        withoutMark.removeAll(qint16(NetworkMessageType::NetworkMessageWithCompressedArgsDataMark));
        bool isCompressionExpected = false;
        for (bool withMark : handshakesWithMark) {
            client->send(
                HandshakeRequest(client->nextRequestId(), 21, HostPort(),
                                 withMark ? NetworkMessageType::allValues() : withoutMark));
            // Each reply is taken before the next handshake goes out, which ties it to the setting
            // that its own handshake made.
            const QByteArray payload = client->takePayload();
            QCOMPARE(NativeTestClient::payloadType(payload), NetworkMessageType::HandshakeResponse);
            QCOMPARE(NativeTestClient::isCompressedPayload(payload), withMark);
            isCompressionExpected = withMark;
        }

        const QString longText(300, QLatin1Char('x'));
        // The 7 bytes ahead of a text include the message type, so 250 letters make at most 256
        // argument bytes and stay uncompressed, while 300 letters go past the threshold.
        connection->sendToClient(ServerErrorEvent(longText));
        connection->sendToClient(ServerErrorEvent(QString(250, QLatin1Char('y'))));
        // A media type, whose arguments are never compressed.
        const SvcVideoFrame frame(
            1, true, {SvcVideoFrameLayer(QSize(8, 8), 0, QByteArray(1000, 'v'))}, QSize(8, 8));
        connection->sendToClient(std::make_shared<SvcVideoFrameEvent>(1, 2, frame));
        QVERIFY(client->waitForPayloads(3));

        const QByteArray longPayload = client->takePayload();
        QCOMPARE(NativeTestClient::isCompressedPayload(longPayload), isCompressionExpected);
        // Checks that the payload, compressed or not, decodes to the same text, and not merely
        // that it carries the right mark.
        const std::unique_ptr<NetworkMessage> decoded =
            NetworkMessage::createFromByteArray(longPayload);
        QVERIFY(decoded);
        QCOMPARE(static_cast<const ServerErrorEvent &>(*decoded).explanation(), longText);
        QVERIFY(!NativeTestClient::isCompressedPayload(client->takePayload()));
        const QByteArray mediaPayload = client->takePayload();
        QCOMPARE(NativeTestClient::payloadType(mediaPayload),
                 NetworkMessageType::SvcVideoFrameEvent);
        QVERIFY(!NativeTestClient::isCompressedPayload(mediaPayload));
    }

    // Incoming bytes keep a connection alive; outgoing ones do not.
    void pingTimeout()
    {
        // Has to come before the connection is made, since a worker takes the timeout when it
        // starts.
        TcpSocketWorker::setPingTimeoutMillis(2000);
        PoolTestServer server;
        TcpConnection *connection = nullptr;
        auto client = server.connectClient(&connection);
        QVERIFY(client);
        QPointer<TcpConnection> watched(connection);
        LogCapture capture;

        QTimer clientPings;
        int nextId = 0;
        QObject::connect(&clientPings, &QTimer::timeout,
                         [&] { client->sendRaw(pingFrame(++nextId)); });
        clientPings.start(100);
        // Three seconds exceed the timeout of two, so the connection lives on only if the incoming
        // pings, one every 100 ms, restart the time.
        QTest::qWait(3000);
        QVERIFY(watched);
        QVERIFY(client->isConnected());
        clientPings.stop();

        QTimer serverSends;
        QObject::connect(&serverSends, &QTimer::timeout, [&] {
            // The timer goes on firing while the connection is being ended, and the QPointer is
            // null once it is deleted.
            if (watched)
                watched->sendToClient(ServerErrorEvent(QStringLiteral("still here")));
        });
        serverSends.start(100);
        QVERIFY(client->waitForDisconnected());
        QVERIFY(test_support::waitUntil([&] { return watched.isNull(); }));
        QCOMPARE(server.pool.connectionCount(), 0);
        // Shows that the server's sends did reach the client, so the timeout ran out in spite of
        // outgoing traffic and not for lack of it.
        QVERIFY(client->payloadCount() > 0);
        QVERIFY(capture.texts(QtDebugMsg).contains("Ping timeout."));
        QVERIFY(capture.texts(QtDebugMsg).contains("Disconnected From Host."));
    }

    void sessionBinding_data()
    {
        QTest::addColumn<QList<QByteArray>>("ids");
        QTest::addColumn<QByteArray>("expectedId");
        QTest::addColumn<QString>("expectedCritical");

        QTest::newRow("once") << QList<QByteArray>{"s1"} << QByteArray("s1") << QString();
        QTest::newRow("empty") << QList<QByteArray>{""} << QByteArray()
                               << "The userSessionId is empty.";
        QTest::newRow("same id twice") << QList<QByteArray>{"s1", "s1"} << QByteArray("s1")
                                       << "The userSessionId is already set to this value.";
        QTest::newRow("another id") << QList<QByteArray>{"s1", "s2"} << QByteArray("s1")
                                    << "Attempt to change an already set m_userSessionId.";
    }

    void sessionBinding()
    {
        QFETCH(QList<QByteArray>, ids);
        QFETCH(QByteArray, expectedId);
        QFETCH(QString, expectedCritical);

        // No pool and no connected socket are needed, because only the state kept by the
        // connection object is looked at.
        TcpConnection connection(new QTcpSocket, nullptr);
        QSignalSpy bound(&connection, &TcpConnection::userSessionIdSet);
        LogCapture capture;
        for (const QByteArray &id : ids)
            connection.setUserSessionId(id);
        QCOMPARE(connection.userSessionId(), expectedId);
        // A refused second call must not signal again: s1 followed by s2 leaves s1 in place and a
        // count of one.
        QCOMPARE(bound.count(), expectedId.isEmpty() ? 0 : 1);
        const QStringList criticals = capture.texts(QtCriticalMsg);
        QCOMPARE(criticals,
                 expectedCritical.isEmpty() ? QStringList() : QStringList{expectedCritical});
    }

    // Compressed arguments inflate to 1 MiB before the connection is bound to a session and to
    // 64 MiB after.
    void inflateBoundFollowsSessionBinding()
    {
        PoolTestServer server;
        TcpConnection *connection = nullptr;
        auto client = server.connectClient(&connection);
        QVERIFY(client);
        // The 2 MiB lie between the two bounds. A run of one letter compresses so well that the
        // frame stays below the 65536 bytes allowed before login, so the inflate bound decides and
        // not the frame size.
        const ServerErrorEvent large(QString(2 * 1024 * 1024, QLatin1Char('a')));
        LogCapture capture;

        client->send(large, true);
        // The refused message leaves nothing to wait for, so the ping marks the point at which it
        // has been handled.
        client->sendRaw(pingFrame(1));
        QVERIFY(server.waitForReceived(1));
        QCOMPARE(server.received.first().message->type(), NetworkMessageType::PingRequest);
        QCOMPARE(capture.texts(QtCriticalMsg).filter("Cannot create NetworkMessage").size(), 1);

        connection->setUserSessionId("session");
        // The same message goes through now, so the binding alone makes the difference. The count
        // of two below includes the earlier ping.
        client->send(large, true);
        QVERIFY(server.waitForReceived(2));
        QCOMPARE(server.received.last().message->type(), NetworkMessageType::ServerErrorEvent);
    }

    // Above the out-buffer limit sends only queue; nothing is lost and the order stays.
    void backPressure()
    {
        PoolTestServer server;
        TcpConnection *connection = nullptr;
        auto client = server.connectClient(&connection);
        QVERIFY(client);
        // A small receive window, so that the system holds little of what the client leaves.
        client->socket().setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 65536);
        LogCapture capture;

        // 60 messages of just over 1 MiB exceed the 40 MiB of the out-buffer limit and the 1 MiB
        // pending in the socket together by about 19 MiB, which leaves room for what the system
        // takes.
        constexpr int kCount = 60;
        const QString padding(1024 * 1024, QLatin1Char('p'));
        for (int i = 0; i < kCount; ++i)
            connection->sendToClient(ServerErrorEvent(QString::number(i) + ':' + padding));
        // The event loop must not run here: the client lives on this thread and would start to
        // read, so the buffer might never fill.
        QVERIFY(waitForLogLine(
            capture, "Unable to send networkMessage to client because m_outBuffer is full.",
            60000));

        // From here on the event loop runs again, the client reads, and the queued messages drain.
        QVERIFY(client->waitForPayloads(kCount, 120000));
        for (int i = 0; i < kCount; ++i) {
            std::unique_ptr<NetworkMessage> message = client->takeMessage();
            QVERIFY(message);
            // The colon ends the number, so that message 10 can't pass for message 1.
            QVERIFY(static_cast<const ServerErrorEvent &>(*message).explanation().startsWith(
                QString::number(i) + ':'));
        }
        QVERIFY(!capture.contains("QTcpSocket write error."));
    }

    // Bytes without a frame signature are not kept beyond a possible signature start.
    void junkKeepsMemoryFlat()
    {
        if (!AllocationMeter::isAvailable())
            QSKIP("The heap is measured in the address sanitizer build only.");
        PoolTestServer server;
        TcpConnection *connection = nullptr;
        auto client = server.connectClient(&connection);
        QVERIFY(client);

        const QByteArray chunk(1024 * 1024, 'j');
        AllocationMeter meter;
        for (int i = 0; i < 100; ++i) {
            client->sendRaw(chunk);
            // The client shares the heap with the server, so each chunk has to leave its write
            // buffer before the next is queued, or the client's own backlog would be measured.
            QVERIFY(client->waitForBytesWritten());
        }
        client->sendRaw(pingFrame(1));
        QVERIFY(server.waitForReceived(1, 120000));
        // 100 MiB of junk pass through with a peak below 32 MiB, which fails if the server
        // collects the junk while it looks for a signature.
        QVERIFY2(meter.peakBytes() < 32 * 1024 * 1024,
                 qPrintable(QString::number(meter.peakBytes())));
        QCOMPARE(pingIds(server), QList<qint32>{1});
    }
};

// The macro creates the application object, with which the process-wide socket worker threads are
// deleted at the end.
QTEST_MAIN(TestTcpConnection)
#include "tst_tcp_connection.moc"

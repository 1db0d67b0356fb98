#include "messages/connection/ping_request.h"
#include "messages/connection/ping_response.h"
#include "tests/server_test_bed.h"
#include "values/arg_list.h"
#include "values/data_frame.h"
#include "wait_until.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <vector>

using namespace client_server_protocol;
using processor_test::ServerTestBed;
using test_support::NativeTestClient;
using test_support::waitUntil;

namespace {

constexpr qint64 kAlice = 1;
constexpr int kHeavyConnections = 200;
constexpr qint64 kMaxHeldBytes = 100 * 1024 * 1024;

// A frame header that announces a payload of the size; no payload follows.
QByteArray frameHeader(qint32 payloadSize)
{
    QByteArray header = DataFrame::signature();
    header.resize(DataFrame::headerSize);
    qToLittleEndian<qint32>(payloadSize, header.data() + 8);
    qToLittleEndian<qint32>(0, header.data() + 12);
    return header;
}

bool isAnswered(NativeTestClient &client)
{
    client.send(PingRequest(client.nextRequestId(), 1, 0));
    return client.takeMessage(NetworkMessageType::PingResponse) != nullptr;
}

int linesContaining(const QString &output, const QString &fragment)
{
    return int(output.count(fragment));
}

} // namespace

// What a peer that has not logged in can make the running server hold, accept or log.
class TestOutsideInputLimits : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServerTestBed> m_bed;
    std::unique_ptr<NativeTestClient> m_alice;

private slots:
    void init()
    {
        m_bed = std::make_unique<ServerTestBed>();
        m_bed->addUser(kAlice, QStringLiteral("alice"));
        // Under the address sanitizer, freed blocks wait in its quarantine; a small one keeps
        // the resident figure close to what the server holds.
        QProcessEnvironment variables;
        variables.insert(QStringLiteral("ASAN_OPTIONS"),
                         QStringLiteral("detect_leaks=1:quarantine_size_mb=8"));
        QVERIFY(m_bed->start({}, variables));
        m_alice = m_bed->login(QStringLiteral("alice"));
        QVERIFY(m_alice);
    }

    void cleanup()
    {
        m_alice.reset();
        m_bed.reset();
    }

    // Connections that announce a frame of almost the whole 8 MiB before login are closed at
    // its header, and what they sent is not kept; a logged-in client is answered throughout.
    void largeFramesBeforeLoginAreRefused()
    {
        const qint64 before = m_bed->process().residentBytes();
        QVERIFY(before > 0);
        std::vector<std::unique_ptr<NativeTestClient>> clients;
        const QByteArray payloadPart(1024 * 1024, 'x');
        for (int i = 0; i < kHeavyConnections; ++i) {
            auto client = m_bed->connect(false);
            QVERIFY(client);
            client->sendRaw(frameHeader(8 * 1024 * 1024 - 64));
            client->sendRaw(payloadPart);
            clients.push_back(std::move(client));
            if (i % 50 == 49)
                QVERIFY(isAnswered(*m_alice));
        }
        for (const auto &client : clients)
            QVERIFY(client->waitForDisconnected(30000));
        const qint64 held = m_bed->process().residentBytes() - before;
        QVERIFY2(held < kMaxHeldBytes, qPrintable(QString("%1 bytes held").arg(held)));
        QVERIFY(isAnswered(*m_alice));
        QVERIFY(m_bed->process().waitForOutput(
            "A frame of 8388544 bytes before login exceeds the limit of 65536 bytes. The "
            "connection is closed."));

        // After login the whole frame size is open.
        QByteArray large(100 * 1024, 'y');
        qToLittleEndian<quint16>(0x7ffe, large.data());
        m_alice->sendRaw(DataFrame(large).toByteArray());
        QVERIFY(isAnswered(*m_alice));
    }

    // Beyond the connections that may wait for their login from one address, a new one is
    // closed at once, with one log line; a login frees its place.
    void connectionsBeforeLoginAreBounded()
    {
        constexpr int kAllowed = 256;
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < kAllowed + 8; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(QHostAddress::LocalHost, m_bed->port());
            QVERIFY(socket->waitForConnected(30000));
            sockets.push_back(std::move(socket));
        }
        QVERIFY(waitUntil([&] {
            return std::count_if(sockets.begin(), sockets.end(), [](const auto &socket) {
                       return socket->state() == QAbstractSocket::UnconnectedState;
                   }) == 8;
        }));
        for (int i = 0; i < kAllowed; ++i)
            QCOMPARE(sockets.at(i)->state(), QAbstractSocket::ConnectedState);
        const QString refusal = QStringLiteral(
            "256 connections from 127.0.0.1 have not logged in: the connection is closed.");
        QVERIFY(m_bed->process().waitForOutput(refusal));
        QCOMPARE(linesContaining(m_bed->process().output(), refusal), 1);
        QVERIFY(isAnswered(*m_alice));

        // A login is refused too while the places are taken; one that gets a freed place
        // leaves it to a new connection.
        QVERIFY(!m_bed->login(QStringLiteral("alice")));
        sockets.front()->abort();
        std::unique_ptr<NativeTestClient> second;
        QVERIFY(
            waitUntil([&] { return (second = m_bed->login(QStringLiteral("alice"))) != nullptr; }));
        QTcpSocket newcomer;
        newcomer.connectToHost(QHostAddress::LocalHost, m_bed->port());
        QVERIFY(newcomer.waitForConnected(30000));
        QVERIFY(!newcomer.waitForDisconnected(500));
    }

    // A flood of datagrams and frames that the server cannot read writes the first line of
    // each kind as it is, then next to nothing.
    void badInputFillsNoLog()
    {
        const QString unknownSession =
            QStringLiteral("UdpConnection not found by userSessionIdHash");
        QUdpSocket udp;
        ArgList datagram;
        datagram.appendByteArray(QByteArray(20, 'h'));
        datagram.appendByteArray(QByteArray(64, 'c'));
        const QByteArray bytes = datagram.toByteArray();
        for (int i = 0; i < 100000; ++i) {
            udp.writeDatagram(bytes, QHostAddress::LocalHost, m_bed->port());
            if (i % 1000 == 999)
                QTest::qWait(1);
        }
        // Another source's line marks the end of the flood; the system may drop a datagram
        // while its buffer is full, so the marker is sent until it is heard.
        QUdpSocket marker;
        QVERIFY(marker.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        QElapsedTimer sinceMarker;
        QVERIFY(waitUntil([&] {
            if (!sinceMarker.isValid() || sinceMarker.elapsed() >= 100) {
                marker.writeDatagram(bytes, QHostAddress::LocalHost, m_bed->port());
                sinceMarker.start();
            }
            return linesContaining(m_bed->process().output(), unknownSession) >= 2;
        }));

        auto client = m_bed->connect(false);
        QVERIFY(client);
        QByteArray undecodable(32, 'z');
        qToLittleEndian<quint16>(0x7ffe, undecodable.data());
        const QByteArray frame = DataFrame(undecodable).toByteArray();
        QByteArray frames;
        for (int i = 0; i < 10000; ++i)
            frames += frame;
        client->sendRaw(frames);
        QVERIFY(isAnswered(*client));

        const QString output = m_bed->process().output();
        QVERIFY2(linesContaining(output, "processDatagram:") < 50,
                 qPrintable(QString::number(linesContaining(output, "processDatagram:"))));
        QVERIFY(linesContaining(output, "createFromByteArray:") < 50);
        QVERIFY(linesContaining(output, "processFrame:") < 50);
        QVERIFY(output.contains("processDatagram:") &&
                output.contains(" - " + unknownSession + "\r\n"));
        QVERIFY(output.contains(" - Unexpected typeValue= 32766\r\n"));
        QVERIFY(output.contains(" - Cannot create NetworkMessage from DataFrame.\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestOutsideInputLimits)
#include "tst_outside_input_limits.moc"

#include "intake/tls_handshake_relay.h"
#include "ssl_certificate_util.h"
#include "tcp_listener.h"
#include "tcp_socket_worker_thread.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using tcp_connection_impl::TcpSocketWorkerThread;

namespace {

// Listening on a free port with a new self-signed certificate, the handshake left to the relay;
// null when that fails.
std::unique_ptr<TcpListener> deferredTlsListener()
{
    const SslCertificate identity = createSelfSignedSslCertificate();
    if (identity.isNull())
        return nullptr;
    auto listener = std::make_unique<TcpListener>(HostPort("127.0.0.1", 0), identity.certificate(),
                                                  identity.privateKey());
    listener->setServerEncryptionDeferred(true);
    return listener->isListening() ? std::move(listener) : nullptr;
}

// Hands the listener's descriptors to the relay, as the server does, each with a new companion
// that the list keeps track of.
void relayDescriptors(TcpListener *listener, TlsHandshakeRelay *relay,
                      QList<QPointer<QObject>> *companions)
{
    listener->setSocketCreationDeferred(true);
    QObject::connect(listener, &TcpListener::newSocketDescriptor, relay,
                     [relay, companions, maker = listener->tlsSocketMaker()](qintptr descriptor) {
                         auto *companion = new QObject;
                         companions->append(companion);
                         relay->relay(descriptor, maker, companion);
                     });
}

} // namespace

class TestTlsHandshakeRelay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QTcpSocket *>(); }

    // As many handshakes at once as there are socket worker threads get a thread each: a
    // signature takes a thread for milliseconds, and two on one thread wait for each other.
    void handshakesUnderWayGetThreadsOfTheirOwn()
    {
        const std::unique_ptr<TcpListener> listener = deferredTlsListener();
        QVERIFY(listener);
        QSignalSpy accepted(listener.get(), &TcpListener::newConnection);
        TlsHandshakeRelay relay;

        const QList<TcpSocketWorkerThread *> workerThreads = TcpSocketWorkerThread::threads();
        // Peers that never send their hello keep their handshakes under way.
        std::vector<std::unique_ptr<QTcpSocket>> peers;
        QSet<QThread *> threads;
        for (qsizetype i = 0; i < workerThreads.size(); ++i) {
            peers.push_back(std::make_unique<QTcpSocket>());
            peers.back()->connectToHost(QHostAddress::LocalHost, listener->serverPort());
            QVERIFY(accepted.wait(30000));
            auto *socket = accepted.takeFirst().at(0).value<QTcpSocket *>();
            relay.relay(socket);
            threads.insert(socket->thread());
        }
        QCOMPARE(threads.size(), workerThreads.size());
        for (TcpSocketWorkerThread *thread : workerThreads)
            QVERIFY(threads.contains(thread));
    }

    // The session ticket that ends a handshake leaves from the worker thread: a client gets it
    // while the relay's thread is busy with other work.
    void sessionTicketLeavesBeforeTheHandBack()
    {
        const std::unique_ptr<TcpListener> listener = deferredTlsListener();
        QVERIFY(listener);
        TlsHandshakeRelay relay;
        QList<QPointer<QObject>> companions;
        relayDescriptors(listener.get(), &relay, &companions);

        std::atomic<bool> hasTicket{false};
        std::unique_ptr<QTcpSocket> handedBack;
        connect(&relay, &TlsHandshakeRelay::socketEncrypted, this, [&](QTcpSocket *socket) {
            handedBack.reset(socket);
            QDeadlineTimer deadline(10000);
            while (!hasTicket && !deadline.hasExpired())
                QThread::msleep(5);
        });

        const quint16 port = listener->serverPort();
        // Joined however the test ends.
        std::jthread clientThread([&hasTicket, port] {
            QSslSocket client;
            client.setPeerVerifyMode(QSslSocket::VerifyNone);
            client.setProtocol(QSsl::TlsV1_3);
            QSslConfiguration configuration = client.sslConfiguration();
            // Else the client keeps no ticket and says nothing of one.
            configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
            client.setSslConfiguration(configuration);
            QObject::connect(&client, &QSslSocket::newSessionTicketReceived, &client,
                             [&hasTicket] { hasTicket = true; });
            client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
            if (!client.waitForEncrypted(30000))
                return;
            // First bytes right behind the handshake, as a login request comes.
            client.write("x");
            QDeadlineTimer deadline(30000);
            while (!hasTicket && !deadline.hasExpired())
                client.waitForReadyRead(100);
        });
        QTRY_VERIFY_WITH_TIMEOUT(handedBack != nullptr, 30000);
        clientThread.join();
        QVERIFY(hasTicket);
        // The companion came back with the socket.
        QCOMPARE(companions.size(), 1);
        QVERIFY(companions.at(0) != nullptr);
        QCOMPARE(companions.at(0)->parent(), handedBack.get());
    }

    // A peer that leaves during its handshake takes the companion of its socket with it.
    void companionGoesWhenThePeerLeaves()
    {
        const std::unique_ptr<TcpListener> listener = deferredTlsListener();
        QVERIFY(listener);
        TlsHandshakeRelay relay;
        QList<QPointer<QObject>> companions;
        relayDescriptors(listener.get(), &relay, &companions);
        QSignalSpy encrypted(&relay, &TlsHandshakeRelay::socketEncrypted);
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, listener->serverPort());
        QTRY_COMPARE_WITH_TIMEOUT(companions.size(), 1, 30000);
        peer.abort();
        QTRY_VERIFY_WITH_TIMEOUT(companions.at(0).isNull(), 30000);
        QVERIFY(encrypted.isEmpty());
    }

    // A descriptor whose socket is never made, or whose relay goes at once, is closed, and its
    // companion goes with it.
    void descriptorsLeftWithoutSocketAreClosed_data()
    {
        QTest::addColumn<bool>("isRelayGone");
        QTest::newRow("no socket made") << false;
        QTest::newRow("relay gone") << true;
    }

    void descriptorsLeftWithoutSocketAreClosed()
    {
        QFETCH(bool, isRelayGone);
        const std::unique_ptr<TcpListener> listener = deferredTlsListener();
        QVERIFY(listener);
        listener->setSocketCreationDeferred(true);
        auto relay = std::make_unique<TlsHandshakeRelay>();
        const TcpListener::TlsSocketMaker maker =
            isRelayGone ? listener->tlsSocketMaker()
                        : TcpListener::TlsSocketMaker([](qintptr) { return nullptr; });
        QPointer<QObject> companion;
        connect(listener.get(), &TcpListener::newSocketDescriptor, this, [&](qintptr descriptor) {
            companion = new QObject;
            relay->relay(descriptor, maker, companion);
            if (isRelayGone)
                relay.reset();
        });
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, listener->serverPort());
        QTRY_VERIFY_WITH_TIMEOUT(peer.state() == QAbstractSocket::UnconnectedState, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(companion.isNull(), 30000);
    }
};

QTEST_GUILESS_MAIN(TestTlsHandshakeRelay)
#include "tst_tls_handshake_relay.moc"

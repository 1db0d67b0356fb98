#include "intake/tls_handshake_relay.h"
#include "ssl_certificate_util.h"
#include "tcp_listener.h"
#include "tcp_socket_worker_thread.h"

#include <QSet>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <vector>

using tcp_connection_impl::TcpSocketWorkerThread;

class TestTlsHandshakeRelay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QTcpSocket *>(); }

    // As many handshakes at once as there are socket worker threads get a thread each: a
    // signature takes a thread for milliseconds, and two on one thread wait for each other.
    void handshakesUnderWayGetThreadsOfTheirOwn()
    {
        const SslCertificate identity = createSelfSignedSslCertificate();
        QVERIFY(!identity.isNull());
        TcpListener listener(HostPort("127.0.0.1", 0), identity.certificate(),
                             identity.privateKey());
        listener.setServerEncryptionDeferred(true);
        QVERIFY(listener.isListening());
        QSignalSpy accepted(&listener, &TcpListener::newConnection);
        TlsHandshakeRelay relay;

        const QList<TcpSocketWorkerThread *> workerThreads = TcpSocketWorkerThread::threads();
        // Peers that never send their hello keep their handshakes under way.
        std::vector<std::unique_ptr<QTcpSocket>> peers;
        QSet<QThread *> threads;
        for (qsizetype i = 0; i < workerThreads.size(); ++i) {
            peers.push_back(std::make_unique<QTcpSocket>());
            peers.back()->connectToHost(QHostAddress::LocalHost, listener.serverPort());
            QVERIFY(accepted.wait(30000));
            auto *socket = accepted.takeFirst().at(0).value<QTcpSocket *>();
            relay.relay(socket);
            threads.insert(socket->thread());
        }
        QCOMPARE(threads.size(), workerThreads.size());
        for (TcpSocketWorkerThread *thread : workerThreads)
            QVERIFY(threads.contains(thread));
    }
};

QTEST_GUILESS_MAIN(TestTlsHandshakeRelay)
#include "tst_tls_handshake_relay.moc"

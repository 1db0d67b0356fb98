#include "ssl_certificate_util.h"
#include "tcp_listener.h"
#include "tls_connection_handle.h"
#include "util/random_util.h"
#include "wait_until.h"

#include <QSignalSpy>
#include <QSslSocket>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<QSslSocket> nextSocket(QSignalSpy &spy)
{
    if (spy.isEmpty() && !spy.wait(30000))
        return nullptr;
    return std::unique_ptr<QSslSocket>(
        qobject_cast<QSslSocket *>(spy.takeFirst().at(0).value<QTcpSocket *>()));
}

} // namespace

using test_support::readUntil;

class TestTlsConnectionHandle : public QObject
{
    Q_OBJECT

private:
    SslCertificate m_identity;

    struct Pair {
        std::unique_ptr<TcpListener> listener;
        std::unique_ptr<QSslSocket> client;
        std::unique_ptr<QSslSocket> server;
    };

    // A client and the listener's socket for it, the server's handshake started as the
    // listener or as its receiver starts it.
    Pair connectedPair(bool isEncryptionDeferred)
    {
        Pair pair;
        pair.listener = std::make_unique<TcpListener>(
            HostPort("127.0.0.1", 0), m_identity.certificate(), m_identity.privateKey());
        pair.listener->setServerEncryptionDeferred(isEncryptionDeferred);
        QSignalSpy spy(pair.listener.get(), &TcpListener::newConnection);
        pair.client = std::make_unique<QSslSocket>();
        pair.client->setPeerVerifyMode(QSslSocket::VerifyNone);
        pair.client->connectToHostEncrypted("127.0.0.1", pair.listener->serverPort());
        pair.server = nextSocket(spy);
        if (pair.server && isEncryptionDeferred)
            TlsConnectionHandle::startServerEncryption(pair.server.get());
        return pair;
    }

    // A pair whose handshake is over and whose server socket has sent all it wrote, with the
    // handle on the server socket's connection object.
    Pair encryptedPair(TlsConnectionHandle *handle)
    {
        Pair pair = connectedPair(false);
        if (pair.server && QTest::qWaitFor(
                               [&] {
                                   return pair.client->isEncrypted() &&
                                          pair.server->isEncrypted() &&
                                          pair.server->encryptedBytesToWrite() == 0;
                               },
                               30000))
            *handle = TlsConnectionHandle::take(pair.server.get());
        return pair;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QTcpSocket *>();
        m_identity = createSelfSignedSslCertificate();
        QVERIFY(!m_identity.isNull());
    }

    void init() { QTest::failOnWarning(QRegularExpression(".*")); }

    void buffersReleasedAndConnectionCarriesOn_data()
    {
        QTest::addColumn<bool>("isEncryptionDeferred");
        QTest::newRow("started by the listener") << false;
        QTest::newRow("started by the receiver") << true;
    }

    // The handshake's flight stays in the buffers until released; released between
    // exchanges of more than a buffer's worth, both ways, every byte still arrives.
    void buffersReleasedAndConnectionCarriesOn()
    {
        QFETCH(bool, isEncryptionDeferred);
        Pair pair = connectedPair(isEncryptionDeferred);
        QVERIFY(pair.server);
        QTRY_VERIFY_WITH_TIMEOUT(pair.client->isEncrypted() && pair.server->isEncrypted(), 30000);
        const TlsConnectionHandle handle = TlsConnectionHandle::take(pair.server.get());
        QVERIFY(!handle.isNull());
        QVERIFY(TlsConnectionHandle::take(pair.server.get()).isNull());
        QVERIFY2(handle.bufferCapacity() > 1000,
                 qPrintable(QString::number(handle.bufferCapacity())));
        handle.releaseEmptyBuffers();
        QCOMPARE(handle.bufferCapacity(), 0);

        for (const int size : {5, 300000}) {
            const QByteArray up = generateRandomBytes(size);
            pair.client->write(up);
            QCOMPARE(readUntil(pair.server.get(), size), up);
            handle.releaseEmptyBuffers();
            QCOMPARE(handle.bufferCapacity(), 0);
            const QByteArray down = generateRandomBytes(size);
            pair.server->write(down);
            QCOMPARE(readUntil(pair.client.get(), size), down);
            handle.releaseEmptyBuffers();
            QCOMPARE(handle.bufferCapacity(), 0);
        }
    }

    // A socket that frees its connection object before the handle leaves the handle's
    // reference usable.
    void socketFreesItsConnectionFirst()
    {
        Pair pair = connectedPair(false);
        QVERIFY(pair.server);
        QTRY_VERIFY_WITH_TIMEOUT(pair.server->isEncrypted(), 30000);
        const TlsConnectionHandle handle = TlsConnectionHandle::take(pair.server.get());
        QVERIFY(!handle.isNull());
        // The socket's close_notify stays unsent in the write buffer.
        pair.server.reset();
        handle.releaseEmptyBuffers();
        QVERIFY(handle.bufferCapacity() > 0);
    }

    void connectionFreedBeforeTakeIsForgotten_data()
    {
        QTest::addColumn<bool>("isSocketDeleted");
        QTest::newRow("peer leaves after the handshake") << false;
        QTest::newRow("socket deleted after the handshake") << true;
    }

    // A connection object freed before any handle took it is no longer noted, so that neither
    // its socket nor a later socket at the same address can take a freed object.
    void connectionFreedBeforeTakeIsForgotten()
    {
        QFETCH(bool, isSocketDeleted);
        const qsizetype notedBefore = TlsConnectionHandle::notedCount();
        Pair pair = connectedPair(false);
        QVERIFY(pair.server);
        QTRY_VERIFY_WITH_TIMEOUT(pair.server->isEncrypted() && pair.client->isEncrypted(), 30000);
        QCOMPARE(TlsConnectionHandle::notedCount(), notedBefore + 1);
        if (isSocketDeleted) {
            pair.server.reset();
        } else {
            pair.client->abort();
            QTRY_COMPARE_WITH_TIMEOUT(pair.server->state(), QAbstractSocket::UnconnectedState,
                                      30000);
        }
        QCOMPARE(TlsConnectionHandle::notedCount(), notedBefore);
        if (!isSocketDeleted)
            QVERIFY(TlsConnectionHandle::take(pair.server.get()).isNull());
    }

    // Bytes sent past the socket arrive in order with what the socket writes itself; what the
    // system does not take at once waits in the write buffer until the socket's flush takes it.
    void sentPastTheSocketInOrder()
    {
        TlsConnectionHandle handle;
        Pair pair = encryptedPair(&handle);
        QVERIFY(!handle.isNull());
        handle.releaseEmptyBuffers();

        const QByteArray first = generateRandomBytes(5);
        QCOMPARE(handle.encryptAndSend(pair.server.get(), first.constData(), first.size()), 5);
        QVERIFY(!handle.hasUnsentBytes());
        QCOMPARE(handle.bufferCapacity(), 0);
        const QByteArray second = generateRandomBytes(300);
        pair.server->write(second);
        QVERIFY(pair.server->flush());
        QCOMPARE(readUntil(pair.client.get(), 305), first + second);

        // A small send buffer and a client that does not read: the system takes part.
        pair.server->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 65536);
        const QByteArray large = generateRandomBytes(8 * 1024 * 1024);
        QCOMPARE(handle.encryptAndSend(pair.server.get(), large.constData(), large.size()),
                 large.size());
        QVERIFY(handle.hasUnsentBytes());
        // Nothing more passes the socket while earlier bytes wait.
        QCOMPARE(handle.encryptAndSend(pair.server.get(), first.constData(), first.size()), -1);
        QVERIFY(pair.server->flush());
        QVERIFY(!handle.hasUnsentBytes());
        QVERIFY(pair.server->encryptedBytesToWrite() > 0);
        QCOMPARE(handle.encryptAndSend(pair.server.get(), first.constData(), first.size()), -1);
        pair.server->write(second);
        QCOMPARE(readUntil(pair.client.get(), large.size() + second.size(), 60000), large + second);
    }

    // A send to a peer that has gone keeps its bytes for the socket's flush, which meets the
    // failure and ends the socket.
    void failedSendLeftToTheSocket()
    {
        TlsConnectionHandle handle;
        Pair pair = encryptedPair(&handle);
        QVERIFY(!handle.isNull());
        QSignalSpy disconnected(pair.server.get(), &QAbstractSocket::disconnected);
        pair.client->abort();
        const QByteArray bytes = generateRandomBytes(5);
        for (int i = 0; i < 100 && !handle.hasUnsentBytes(); ++i) {
            QCOMPARE(handle.encryptAndSend(pair.server.get(), bytes.constData(), bytes.size()),
                     bytes.size());
            // Not the event loop: the socket is to learn of the failure from its flush.
            QThread::msleep(10);
        }
        QVERIFY(handle.hasUnsentBytes());
        QVERIFY(!pair.server->flush());
        QCOMPARE(pair.server->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(disconnected.size(), 1);
    }

    // Nothing passes a socket that holds bytes it has not sent: they would arrive after bytes
    // encrypted after them.
    void nothingSentPastBytesTheSocketHolds()
    {
        const char byte = 'x';
        QCOMPARE(TlsConnectionHandle().encryptAndSend(nullptr, &byte, 1), -1);
        QVERIFY(!TlsConnectionHandle().hasUnsentBytes());
        TlsConnectionHandle handle;
        Pair pair = encryptedPair(&handle);
        QVERIFY(!handle.isNull());
        QCOMPARE(handle.encryptAndSend(pair.server.get(), &byte, 0), -1);
        const QByteArray held = generateRandomBytes(300);
        pair.server->write(held);
        QCOMPARE(handle.encryptAndSend(pair.server.get(), &byte, 1), -1);
        QVERIFY(!handle.hasUnsentBytes());
        QVERIFY(pair.server->flush());
        QCOMPARE(readUntil(pair.client.get(), held.size()), held);
    }

    // Only handshakes started through the handle are noted.
    void handshakeStartedElsewhereGivesNone()
    {
        TcpListener listener(HostPort("127.0.0.1", 0), m_identity.certificate(),
                             m_identity.privateKey());
        listener.setServerEncryptionDeferred(true);
        QSignalSpy spy(&listener, &TcpListener::newConnection);
        QSslSocket client;
        client.setPeerVerifyMode(QSslSocket::VerifyNone);
        client.connectToHostEncrypted("127.0.0.1", listener.serverPort());
        const std::unique_ptr<QSslSocket> server = nextSocket(spy);
        QVERIFY(server);
        server->startServerEncryption();
        QTRY_VERIFY_WITH_TIMEOUT(server->isEncrypted(), 30000);
        QVERIFY(TlsConnectionHandle::take(server.get()).isNull());
    }
};

QTEST_GUILESS_MAIN(TestTlsConnectionHandle)
#include "tst_tls_connection_handle.moc"

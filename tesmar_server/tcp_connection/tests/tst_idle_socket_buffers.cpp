#include "impl/idle_socket_buffers.h"
#include "ssl_certificate_util.h"
#include "tcp_listener.h"

#include <QSignalSpy>
#include <QSslSocket>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#define HAS_HEAP_COUNT 1
#endif

using tcp_connection_impl::freeSocketBuffersWhenEmpty;

namespace {

constexpr int kPairs = 8;
constexpr int kTimeoutMillis = 30000;

struct Pair {
    std::unique_ptr<QSslSocket> client;
    std::unique_ptr<QTcpSocket> server;
};

qint64 heapBytes()
{
#ifdef HAS_HEAP_COUNT
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return 0;
#endif
}

bool readExactly(QIODevice *device, qint64 size, QByteArray *read)
{
    QDeadlineTimer deadline(kTimeoutMillis);
    while (read->size() < size && !deadline.hasExpired()) {
        read->append(device->readAll());
        if (read->size() < size)
            QTest::qWait(1);
    }
    return read->size() == size;
}

} // namespace

class TestIdleSocketBuffers : public QObject
{
    Q_OBJECT

private:
    SslCertificate m_identity;

    // Encrypted pairs of sockets; the server sides free their empty buffers when asked to.
    std::vector<Pair> connectPairs(TcpListener *listener, bool freeWhenEmpty)
    {
        QSignalSpy accepted(listener, &TcpListener::newConnection);
        std::vector<Pair> pairs;
        for (int i = 0; i < kPairs; ++i) {
            Pair pair;
            pair.client = std::make_unique<QSslSocket>();
            pair.client->setPeerVerifyMode(QSslSocket::VerifyNone);
            pair.client->connectToHostEncrypted(QStringLiteral("127.0.0.1"),
                                                listener->serverPort());
            if (accepted.isEmpty() && !accepted.wait(kTimeoutMillis))
                return {};
            pair.server.reset(accepted.takeFirst().at(0).value<QTcpSocket *>());
            if (freeWhenEmpty)
                freeSocketBuffersWhenEmpty(pair.server.get());
            pairs.push_back(std::move(pair));
        }
        // Both ends of each handshake run on this thread's event loop.
        QDeadlineTimer deadline(kTimeoutMillis);
        const auto allEncrypted = [&pairs] {
            return std::all_of(pairs.begin(), pairs.end(),
                               [](const Pair &pair) { return pair.client->isEncrypted(); });
        };
        while (!allEncrypted() && !deadline.hasExpired())
            QTest::qWait(1);
        return allEncrypted() ? std::move(pairs) : std::vector<Pair>();
    }

    // Heap bytes that one message each way leaves behind per pair, once every buffer is empty;
    // negative when the bytes did not arrive unchanged.
    qint64 bytesLeftByAnExchange(bool freeWhenEmpty)
    {
        TcpListener listener(HostPort("127.0.0.1", 0), m_identity.certificate(),
                             m_identity.privateKey());
        std::vector<Pair> pairs = connectPairs(&listener, freeWhenEmpty);
        if (pairs.size() != size_t(kPairs))
            return -1;
        QTest::qWait(50);
        const qint64 before = heapBytes();
        const QByteArray request(2000, 'q');
        const QByteArray answer(3000, 'a');
        for (Pair &pair : pairs)
            pair.client->write(request);
        for (Pair &pair : pairs) {
            QByteArray read;
            if (!readExactly(pair.server.get(), request.size(), &read) || read != request)
                return -1;
            pair.server->write(answer);
        }
        for (Pair &pair : pairs) {
            QByteArray read;
            if (!readExactly(pair.client.get(), answer.size(), &read) || read != answer)
                return -1;
        }
        QTest::qWait(50);
        return (heapBytes() - before) / kPairs;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QTcpSocket *>();
        m_identity = createSelfSignedSslCertificate();
        QVERIFY(!m_identity.isNull());
    }

    // What the sockets read and write stays the same, and the server side keeps none of the
    // blocks that its empty buffers and those of the plain socket beneath it would hold.
    void emptyBuffersKeepNoBlocks()
    {
        const qint64 kept = bytesLeftByAnExchange(false);
        const qint64 freed = bytesLeftByAnExchange(true);
        QVERIFY(kept >= 0);
        QVERIFY(freed >= 0);
#ifndef HAS_HEAP_COUNT
        QSKIP("the heap is counted only under the address sanitizer");
#endif
        // At least the read blocks of 16 KiB of both sockets less, give or take.
        QVERIFY2(kept - freed >= 24 * 1024,
                 qPrintable(QStringLiteral("%1 bytes kept against %2").arg(kept).arg(freed)));
    }
};

QTEST_GUILESS_MAIN(TestIdleSocketBuffers)
#include "tst_idle_socket_buffers.moc"

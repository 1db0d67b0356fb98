#include "tls_connection_handle.h"

#include <QHash>
#include <QMutex>
#include <QSslSocket>
#include <QVarLengthArray>

#include <openssl/bio.h>
#include <openssl/buffer.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <sys/socket.h>

#include <climits>
#include <utility>

namespace {

// The connection objects created on this thread while a handshake is being started.
struct StartingHandshake {
    bool isActive = false;
    SSL *ssl = nullptr;
    int createdCount = 0;
};

thread_local StartingHandshake t_starting;

// Noted connection objects by socket, until a handle takes them or they are freed; and the
// other way round, so that freeing an object removes its entry. The index's own extra data is
// never written: the framework writes to indexes after its own without reserving them.
struct NotedConnections {
    QMutex mutex;
    QHash<const QSslSocket *, SSL *> bySocket;
    QHash<const SSL *, const QSslSocket *> socketByConnection;
};

// Never destroyed: a connection object may be freed while the program's statics go.
NotedConnections &noted()
{
    static auto *connections = new NotedConnections;
    return *connections;
}

void onConnectionCreated(void *parent, void *, CRYPTO_EX_DATA *, int, long, void *)
{
    if (!t_starting.isActive)
        return;
    t_starting.ssl = static_cast<SSL *>(parent);
    ++t_starting.createdCount;
}

void onConnectionFreed(void *parent, void *, CRYPTO_EX_DATA *, int, long, void *)
{
    if (t_starting.ssl == parent)
        t_starting.ssl = nullptr;
    NotedConnections &connections = noted();
    const QMutexLocker locker(&connections.mutex);
    const auto socket = connections.socketByConnection.constFind(static_cast<const SSL *>(parent));
    if (socket == connections.socketByConnection.cend())
        return;
    connections.bySocket.remove(socket.value());
    connections.socketByConnection.erase(socket);
}

int exDataIndex()
{
    static const int index =
        SSL_get_ex_new_index(0, nullptr, onConnectionCreated, nullptr, onConnectionFreed);
    return index;
}

bool isMemoryBuffer(BIO *bio)
{
    return bio != nullptr && BIO_method_type(bio) == BIO_TYPE_MEM &&
           BIO_test_flags(bio, BIO_FLAGS_MEM_RDONLY) == 0;
}

// The connection's read and write buffers that are memory buffers, each once.
QVarLengthArray<BIO *, 2> memoryBuffersOf(SSL *ssl)
{
    QVarLengthArray<BIO *, 2> buffers;
    if (ssl == nullptr)
        return buffers;
    for (BIO *bio : {SSL_get_rbio(ssl), SSL_get_wbio(ssl)}) {
        if (isMemoryBuffer(bio) && !buffers.contains(bio))
            buffers.append(bio);
    }
    return buffers;
}

qsizetype capacityOf(BIO *bio)
{
    BUF_MEM *memory = nullptr;
    BIO_get_mem_ptr(bio, &memory);
    return memory == nullptr ? 0 : qsizetype(memory->max);
}

BIO *writeBufferOf(SSL *ssl)
{
    BIO *bio = ssl == nullptr ? nullptr : SSL_get_wbio(ssl);
    return isMemoryBuffer(bio) ? bio : nullptr;
}

// Drops the first count bytes of a memory buffer.
void consume(BIO *bio, qint64 count)
{
    char discarded[4096];
    while (count > 0) {
        const int read = BIO_read(bio, discarded, int(qMin<qint64>(count, sizeof discarded)));
        if (read <= 0)
            return;
        count -= read;
    }
}

// Gives a memory buffer's block back, dropping what it holds; false when it keeps its block.
// Both buffers only ever hold bytes as they cross the network, so the block is not cleared
// first, as OpenSSL's own release of a buffer does.
bool release(BIO *bio)
{
    BUF_MEM *old = nullptr;
    BIO_get_mem_ptr(bio, &old);
    if (old == nullptr || old->max == 0)
        return false;
    BUF_MEM *empty = BUF_MEM_new();
    if (empty == nullptr)
        return false;
    const long owns = BIO_get_close(bio);
    BIO_set_close(bio, BIO_NOCLOSE);
    if (BIO_set_mem_buf(bio, empty, BIO_CLOSE) <= 0) {
        BIO_set_close(bio, owns);
        BUF_MEM_free(empty);
        return false;
    }
    if (owns != BIO_NOCLOSE) {
        if ((old->flags & BUF_MEM_FLAG_SECURE) == 0)
            OPENSSL_free(std::exchange(old->data, nullptr));
        BUF_MEM_free(old);
    }
    return true;
}

void releaseIfEmpty(BIO *bio)
{
    if (BIO_ctrl_pending(bio) == 0)
        release(bio);
}

} // namespace

TlsConnectionHandle::TlsConnectionHandle(SSL *ssl)
    : m_ssl(ssl)
{
}

TlsConnectionHandle::~TlsConnectionHandle()
{
    SSL_free(m_ssl);
}

TlsConnectionHandle::TlsConnectionHandle(TlsConnectionHandle &&other) noexcept
    : m_ssl(std::exchange(other.m_ssl, nullptr))
{
}

TlsConnectionHandle &TlsConnectionHandle::operator=(TlsConnectionHandle &&other) noexcept
{
    if (this != &other) {
        SSL_free(m_ssl);
        m_ssl = std::exchange(other.m_ssl, nullptr);
    }
    return *this;
}

void TlsConnectionHandle::startServerEncryption(QSslSocket *socket)
{
    const int index = exDataIndex();
    t_starting = StartingHandshake{true, nullptr, 0};
    socket->startServerEncryption();
    const StartingHandshake started = std::exchange(t_starting, StartingHandshake{});
    // Only an object that is surely this socket's: exactly one was created, and it lives.
    if (index < 0 || started.createdCount != 1 || started.ssl == nullptr)
        return;
    NotedConnections &connections = noted();
    const QMutexLocker locker(&connections.mutex);
    if (SSL *earlier = connections.bySocket.value(socket))
        connections.socketByConnection.remove(earlier);
    connections.bySocket.insert(socket, started.ssl);
    connections.socketByConnection.insert(started.ssl, socket);
}

TlsConnectionHandle TlsConnectionHandle::take(QSslSocket *socket)
{
    SSL *ssl = nullptr;
    {
        NotedConnections &connections = noted();
        const QMutexLocker locker(&connections.mutex);
        ssl = connections.bySocket.take(socket);
        if (ssl != nullptr)
            connections.socketByConnection.remove(ssl);
    }
    if (ssl == nullptr || SSL_up_ref(ssl) != 1)
        return {};
    return TlsConnectionHandle(ssl);
}

void TlsConnectionHandle::releaseEmptyBuffers() const
{
    for (BIO *bio : memoryBuffersOf(m_ssl))
        releaseIfEmpty(bio);
}

qsizetype TlsConnectionHandle::bufferCapacity() const
{
    qsizetype capacity = 0;
    for (BIO *bio : memoryBuffersOf(m_ssl))
        capacity += capacityOf(bio);
    return capacity;
}

qint64 TlsConnectionHandle::encryptAndSend(QSslSocket *socket, const char *data, qint64 size) const
{
    BIO *buffer = writeBufferOf(m_ssl);
    if (buffer == nullptr || size <= 0 || BIO_ctrl_pending(buffer) != 0 ||
        socket->state() != QAbstractSocket::ConnectedState || !socket->isEncrypted() ||
        socket->bytesToWrite() != 0 || socket->encryptedBytesToWrite() != 0)
        return -1;
    const qintptr descriptor = socket->socketDescriptor();
    if (descriptor < 0)
        return -1;
    ERR_clear_error();
    const int encrypted = SSL_write(m_ssl, data, int(qMin<qint64>(size, INT_MAX)));
    // The socket's own write meets the same state and reports it, with the reason queued here.
    if (encrypted <= 0)
        return -1;
    char *pending = nullptr;
    const long pendingSize = BIO_get_mem_data(buffer, &pending);
    if (pendingSize > 0) {
        const ssize_t sent =
            ::send(int(descriptor), pending, size_t(pendingSize), MSG_NOSIGNAL | MSG_DONTWAIT);
        // A failed send leaves everything to the socket's flush, which meets the failure too;
        // what was all sent goes with the buffer's block.
        if (sent == ssize_t(pendingSize) && release(buffer))
            return encrypted;
        if (sent > 0)
            consume(buffer, sent);
    }
    releaseIfEmpty(buffer);
    return encrypted;
}

bool TlsConnectionHandle::hasUnsentBytes() const
{
    BIO *buffer = writeBufferOf(m_ssl);
    return buffer != nullptr && BIO_ctrl_pending(buffer) != 0;
}

qsizetype TlsConnectionHandle::notedCount()
{
    NotedConnections &connections = noted();
    const QMutexLocker locker(&connections.mutex);
    return connections.bySocket.size();
}

#include "intake/impl/tls_handshake_waiter.h"

#include "timers/green_timer.h"
#include "tls_connection_handle.h"

#include <QMutexLocker>
#include <QSslSocket>

#include <unistd.h>

namespace tesmar_server_core_impl {

namespace {

// Deletes the socket when the queued hand-over is dropped undelivered (its relay went first);
// that happens on the relay's thread, to which the socket already belongs.
class SocketHandOver
{
public:
    explicit SocketHandOver(QTcpSocket *socket)
        : m_socket(socket)
    {
    }
    ~SocketHandOver() { delete m_socket; }
    SocketHandOver(const SocketHandOver &) = delete;
    SocketHandOver &operator=(const SocketHandOver &) = delete;

    QTcpSocket *take() { return std::exchange(m_socket, nullptr); }

private:
    QTcpSocket *m_socket;
};

} // namespace

TlsHandshakeWaiter::TlsHandshakeWaiter(QSslSocket *socket, QThread *thread,
                                       std::shared_ptr<TlsHandshakeRelayLink> link,
                                       qint64 timeoutMillis)
    : TlsHandshakeWaiter(-1, nullptr, nullptr, thread, std::move(link), timeoutMillis)
{
    m_socket = socket;
    m_socket->setParent(this);
}

TlsHandshakeWaiter::TlsHandshakeWaiter(qintptr socketDescriptor, TcpListener::TlsSocketMaker maker,
                                       QObject *companion, QThread *thread,
                                       std::shared_ptr<TlsHandshakeRelayLink> link,
                                       qint64 timeoutMillis)
    : m_socket(nullptr)
    , m_socketDescriptor(socketDescriptor)
    , m_maker(std::move(maker))
    , m_companion(companion)
    , m_workerThread(thread)
    , m_link(std::move(link))
    , m_timeoutMillis(timeoutMillis)
{
    if (m_companion != nullptr)
        m_companion->setParent(this);
    m_link->waiters.insert(this);
    ++m_link->waiterCounts[m_workerThread];
}

TlsHandshakeWaiter::~TlsHandshakeWaiter()
{
    if (m_socketDescriptor >= 0)
        ::close(int(m_socketDescriptor));
    QMutexLocker locker(&m_link->mutex);
    m_link->waiters.remove(this);
    const auto count = m_link->waiterCounts.find(m_workerThread);
    if (count != m_link->waiterCounts.end() && --*count <= 0)
        m_link->waiterCounts.erase(count);
}

void TlsHandshakeWaiter::start()
{
    if (m_socket == nullptr) {
        m_socket = m_maker(m_socketDescriptor);
        if (m_socket == nullptr) {
            // The maker has logged why; the descriptor is still this waiter's to close.
            deleteLater();
            return;
        }
        m_socketDescriptor = -1;
        m_socket->setParent(this);
        if (m_companion != nullptr)
            m_companion->setParent(m_socket);
    }
    m_timeoutTimer = new GreenTimer(this);
    m_timeoutTimer->setSingleShot(true);
    connect(m_timeoutTimer, &GreenTimer::timeout, this, &TlsHandshakeWaiter::giveUp);
    m_timeoutTimer->start(m_timeoutMillis);

    connect(m_socket, &QSslSocket::encrypted, this, &TlsHandshakeWaiter::onEncrypted);
    connect(m_socket, &QAbstractSocket::disconnected, this, &TlsHandshakeWaiter::giveUp);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &TlsHandshakeWaiter::giveUp);
    if (m_socket->isEncrypted())
        onEncrypted();
    else if (m_socket->state() == QAbstractSocket::UnconnectedState)
        giveUp();
    else if (m_socket->mode() == QSslSocket::UnencryptedMode)
        TlsConnectionHandle::startServerEncryption(m_socket);
}

void TlsHandshakeWaiter::onEncrypted()
{
    m_socket->disconnect(this);
    m_timeoutTimer->stop();
    // The socket may move only once its own code is off the stack.
    QMetaObject::invokeMethod(this, &TlsHandshakeWaiter::handOver, Qt::QueuedConnection);
}

void TlsHandshakeWaiter::handOver()
{
    // What the handshake left to send (a session ticket) goes out from here, not from the
    // relay's thread; outside the lock, as it may also read.
    m_socket->flush();
    QMutexLocker locker(&m_link->mutex);
    QObject *relay = m_link->relay;
    if (relay != nullptr) {
        QSslSocket *socket = std::exchange(m_socket, nullptr);
        socket->setParent(nullptr);
        socket->moveToThread(relay->thread());
        // The relay cannot go while the lock is held; after that the queued call owns the socket.
        QMetaObject::invokeMethod(
            relay,
            [handBack = m_link->handBack, handOver = std::make_shared<SocketHandOver>(socket)] {
                handBack(handOver->take());
            },
            Qt::QueuedConnection);
    }
    locker.unlock();
    deleteLater();
}

void TlsHandshakeWaiter::giveUp()
{
    m_socket->disconnect(this);
    m_timeoutTimer->stop();
    deleteLater();
}

} // namespace tesmar_server_core_impl

#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <memory>

class GreenTimer;
class QSslSocket;
class QThread;
class TlsHandshakeRelay;

namespace tesmar_server_core_impl {

class TlsHandshakeWaiter;

// What a relay and its waiters on other threads share; every field under the mutex.
struct TlsHandshakeRelayLink {
    QMutex mutex;
    // Null once the relay is gone.
    TlsHandshakeRelay *relay = nullptr;
    QSet<TlsHandshakeWaiter *> waiters;
    // The waiters on each thread that has some.
    QHash<QThread *, int> waiterCounts;
};

// Holds one socket on a socket worker thread until its handshake ends. Made on the relay's
// thread, then moved with its socket to the worker thread, where start() runs.
class TlsHandshakeWaiter : public QObject
{
public:
    // The socket becomes a child of the waiter, which counts as one of the thread's waiters
    // from here on; the link's mutex is held by the caller.
    TlsHandshakeWaiter(QSslSocket *socket, QThread *thread,
                       std::shared_ptr<TlsHandshakeRelayLink> link);
    ~TlsHandshakeWaiter() override;

    void start();

private:
    void onEncrypted();
    void handOver();
    void giveUp();

    QSslSocket *m_socket;
    QThread *const m_workerThread;
    std::shared_ptr<TlsHandshakeRelayLink> m_link;
    GreenTimer *m_timeoutTimer = nullptr;
};

} // namespace tesmar_server_core_impl

#pragma once

#include "tcp_listener.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

class GreenTimer;
class QSslSocket;
class QTcpSocket;
class QThread;

namespace tesmar_server_core_impl {

class TlsHandshakeWaiter;

// What a relay and its waiters on other threads share; every field under the mutex.
struct TlsHandshakeRelayLink {
    QMutex mutex;
    // Null once the relay is gone.
    QObject *relay = nullptr;
    // Called on the relay's thread with an encrypted socket, which it takes over.
    std::function<void(QTcpSocket *)> handBack;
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
    // from here on; the link's mutex is held by the caller. The socket is given up when not
    // encrypted in time.
    TlsHandshakeWaiter(QSslSocket *socket, QThread *thread,
                       std::shared_ptr<TlsHandshakeRelayLink> link, qint64 timeoutMillis);
    // The same for a descriptor whose socket start() makes; the companion becomes a child of
    // the waiter until then, and of the socket after.
    TlsHandshakeWaiter(qintptr socketDescriptor, TcpListener::TlsSocketMaker maker,
                       QObject *companion, QThread *thread,
                       std::shared_ptr<TlsHandshakeRelayLink> link, qint64 timeoutMillis);
    // A descriptor whose socket was never made is closed.
    ~TlsHandshakeWaiter() override;

    void start();

private:
    void onEncrypted();
    void handOver();
    void giveUp();

    QSslSocket *m_socket;
    // Until start() makes the socket: -1 once made, or when a socket was given.
    qintptr m_socketDescriptor = -1;
    TcpListener::TlsSocketMaker m_maker;
    QObject *m_companion = nullptr;
    QThread *const m_workerThread;
    std::shared_ptr<TlsHandshakeRelayLink> m_link;
    qint64 m_timeoutMillis;
    GreenTimer *m_timeoutTimer = nullptr;
};

} // namespace tesmar_server_core_impl

#pragma once

#include "tcp_listener.h"

#include <QObject>

#include <functional>
#include <memory>

class QTcpSocket;
class QThread;

namespace tesmar_server_core_impl {
class TlsHandshakeWaiter;
struct TlsHandshakeRelayLink;
} // namespace tesmar_server_core_impl

// Runs the server side of the TLS handshake of accepted sockets on the socket worker threads,
// each on the thread with the fewest handshakes under way, so that neither building the TLS
// context nor the key exchange holds up the main thread (a socket not yet in server encryption
// has it started there), and hands every socket back to the relay's thread once it is
// encrypted. A socket whose handshake fails, whose peer leaves, or that is not encrypted within
// handshakeTimeoutMillis is closed on its worker thread.
class TlsHandshakeRelay : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 handshakeTimeoutMillis = 10000;

    explicit TlsHandshakeRelay(QObject *parent = nullptr);
    // Sockets still in their handshake are closed.
    ~TlsHandshakeRelay() override;

    // Takes over a socket of this thread without parent. A plain socket, a client-side one
    // and one already encrypted are handed back at once.
    void relay(QTcpSocket *socket);
    // Takes over a descriptor that a listener handed over: the maker makes its socket on the
    // worker thread. The companion, of this thread and without parent (or null), becomes a
    // child of the socket once made, and goes with the socket; it is deleted when none is made.
    void relay(qintptr socketDescriptor, TcpListener::TlsSocketMaker maker, QObject *companion);

signals:
    // On the relay's thread; the receiver takes ownership of the socket.
    void socketEncrypted(QTcpSocket *socket);

private:
    // The socket worker thread with the fewest handshakes under way; the link's mutex is held.
    QThread *leastBusyThread();
    // Makes a waiter for the least busy thread under the link's mutex, moves it there and
    // starts it.
    void
    startWaiter(const std::function<tesmar_server_core_impl::TlsHandshakeWaiter *(QThread *thread)>
                    &makeWaiter);

    std::shared_ptr<tesmar_server_core_impl::TlsHandshakeRelayLink> m_link;
    qsizetype m_lastThreadIndex = 0;
};

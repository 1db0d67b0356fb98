#include "intake/tls_handshake_relay.h"

#include "intake/impl/tls_handshake_waiter.h"
#include "tcp_socket_worker_thread.h"

#include <QMutexLocker>
#include <QSslSocket>

using tcp_connection_impl::TcpSocketWorkerThread;
using tesmar_server_core_impl::TlsHandshakeRelayLink;
using tesmar_server_core_impl::TlsHandshakeWaiter;

TlsHandshakeRelay::TlsHandshakeRelay(QObject *parent)
    : QObject(parent)
    , m_link(std::make_shared<TlsHandshakeRelayLink>())
{
    m_link->relay = this;
    m_link->handBack = [this](QTcpSocket *socket) { emit socketEncrypted(socket); };
}

TlsHandshakeRelay::~TlsHandshakeRelay()
{
    QMutexLocker locker(&m_link->mutex);
    m_link->relay = nullptr;
    // Each waiter goes on its own thread, closing its socket.
    for (TlsHandshakeWaiter *waiter : std::as_const(m_link->waiters))
        waiter->deleteLater();
    m_link->waiters.clear();
}

void TlsHandshakeRelay::relay(QTcpSocket *socket)
{
    auto *sslSocket = qobject_cast<QSslSocket *>(socket);
    if (sslSocket == nullptr || sslSocket->mode() == QSslSocket::SslClientMode ||
        sslSocket->isEncrypted()) {
        emit socketEncrypted(socket);
        return;
    }
    auto *waiter = new TlsHandshakeWaiter(sslSocket, m_link, handshakeTimeoutMillis);
    waiter->moveToThread(TcpSocketWorkerThread::randomThread());
    {
        QMutexLocker locker(&m_link->mutex);
        m_link->waiters.insert(waiter);
    }
    QMetaObject::invokeMethod(waiter, &TlsHandshakeWaiter::start, Qt::QueuedConnection);
}

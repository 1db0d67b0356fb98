#include "tcp_connection.h"

#include "commit_gate.h"
#include "tcp_socket_worker.h"
#include "tcp_socket_worker_thread.h"
#include "util/random_util.h"

#include <QDebug>
#include <QTcpSocket>

using client_server_protocol::NetworkMessage;
using tcp_connection_impl::TcpSocketWorker;
using tcp_connection_impl::TcpSocketWorkerThread;

namespace {

constexpr int kConnectionIdSize = 16;

} // namespace

TcpConnection::TcpConnection(QTcpSocket *socket, QObject *parent, CommitGate *commitGate)
    : QObject(parent)
    , m_id(generateRandomBytes(kConnectionIdSize))
    , m_commitGate(commitGate)
    , m_worker(new TcpSocketWorker(socket))
    , m_peerAddress(socket->peerAddress())
{
    connect(this, &TcpConnection::sendRequested, m_worker, &TcpSocketWorker::send);
    connect(m_worker, &TcpSocketWorker::networkMessageCreated, this,
            &TcpConnection::onNetworkMessageCreated);
    connect(m_worker, &TcpSocketWorker::disconnectedFromHost, this,
            &TcpConnection::onDisconnectedFromHost);

    m_worker->moveToThread(TcpSocketWorkerThread::randomThread());
    QMetaObject::invokeMethod(m_worker, &TcpSocketWorker::start, Qt::QueuedConnection);
    qDebug() << "TcpConnection created";
}

TcpConnection::~TcpConnection()
{
    emit isAboutToBeDestroyed(this);
    m_worker->deleteLater();
    qDebug() << "TcpConnection destroyed";
}

void TcpConnection::setClientProtocolVersion(int clientProtocolVersion)
{
    m_clientProtocolVersion = clientProtocolVersion;
}

void TcpConnection::setUserSessionId(const QByteArray &userSessionId)
{
    if (userSessionId.isEmpty()) {
        qCritical() << "The userSessionId is empty.";
        return;
    }
    if (userSessionId == m_userSessionId) {
        qCritical() << "The userSessionId is already set to this value.";
        return;
    }
    if (!m_userSessionId.isEmpty()) {
        qCritical() << "Attempt to change an already set m_userSessionId.";
        return;
    }
    m_userSessionId = userSessionId;
    QMetaObject::invokeMethod(m_worker, &TcpSocketWorker::setBoundToUserSession,
                              Qt::QueuedConnection);
    emit userSessionIdSet(this);
}

void TcpConnection::sendToClient(NetworkMessagePointer message)
{
    if (message == nullptr)
        return;
    if (m_commitGate != nullptr && m_commitGate->isHolding())
        m_commitGate->add(this, std::move(message));
    else
        sendNow(std::move(message));
}

void TcpConnection::sendNow(NetworkMessagePointer message)
{
    emit sendRequested(std::move(message));
}

void TcpConnection::onNetworkMessageCreated(NetworkMessagePointer message)
{
    emit networkMessage(*message, this);
}

void TcpConnection::onDisconnectedFromHost()
{
    emit disconnectedFromHost(this);
}

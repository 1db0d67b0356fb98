#include "tcp_connection.h"

#include "commit_gate.h"
#include "connection_fan_out.h"
#include "logging/log_level_gate.h"
#include "outgoing_frames.h"
#include "socket_worker_deliveries.h"
#include "tcp_socket_worker.h"
#include "tcp_socket_worker_thread.h"
#include "util/random_util.h"

#include <QDebug>
#include <QTcpSocket>

#include <atomic>

using client_server_protocol::NetworkMessage;
using tcp_connection_impl::Delivery;
using tcp_connection_impl::OutgoingFrames;
using tcp_connection_impl::SocketWorkerDeliveries;
using tcp_connection_impl::TcpSocketWorker;
using tcp_connection_impl::TcpSocketWorkerThread;

namespace {

constexpr int kConnectionIdSize = 16;

std::atomic<quint64> s_lastWorkerSerial{0};

} // namespace

TcpConnection::TcpConnection(QTcpSocket *socket, QObject *parent, CommitGate *commitGate)
    : QObject(parent)
    , m_id(generateRandomBytes(kConnectionIdSize))
    , m_commitGate(commitGate)
    , m_worker(new TcpSocketWorker(socket, ++s_lastWorkerSerial))
    , m_workerThread(TcpSocketWorkerThread::randomThread())
    , m_workerDeliveries(m_workerThread->deliveries())
    , m_workerSerial(m_worker->serial())
    , m_peerAddress(socket->peerAddress())
    , m_peerAddressText(m_worker->peerAddressText())
{
    connect(m_worker, &TcpSocketWorker::networkMessageCreated, this,
            &TcpConnection::onNetworkMessageCreated);
    connect(m_worker, &TcpSocketWorker::disconnectedFromHost, this,
            &TcpConnection::onDisconnectedFromHost);

    m_worker->moveToThread(m_workerThread);
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, deliveries = m_workerDeliveries] {
            deliveries->add(worker);
            worker->start();
        },
        Qt::QueuedConnection);
    KELVO_DEBUG() << "TcpConnection created";
}

TcpConnection::~TcpConnection()
{
    emit isAboutToBeDestroyed(this);
    m_worker->deleteLater();
    KELVO_DEBUG() << "TcpConnection destroyed";
}

void TcpConnection::setClientProtocolVersion(int clientProtocolVersion)
{
    m_clientProtocolVersion = clientProtocolVersion;
    ConnectionFanOut::noteChange();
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
    send(m_commitGate, Delivery::toOne(m_workerDeliveries,
                                       std::make_shared<const OutgoingFrames>(std::move(message)),
                                       m_workerSerial));
}

void TcpConnection::send(CommitGate *commitGate, Delivery delivery)
{
    if (commitGate != nullptr)
        commitGate->add(std::move(delivery));
    else
        SocketWorkerDeliveries::post(std::move(delivery));
}

void TcpConnection::onNetworkMessageCreated(NetworkMessagePointer message)
{
    emit networkMessage(*message, this);
}

void TcpConnection::onDisconnectedFromHost()
{
    emit disconnectedFromHost(this);
}

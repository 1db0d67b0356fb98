#pragma once

#include "wire/network_message_pointer.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

class CommitGate;
class QTcpSocket;

namespace tcp_connection_impl {
struct Delivery;
class SocketWorkerDeliveries;
class TcpSocketWorker;
class TcpSocketWorkerThread;
} // namespace tcp_connection_impl

// One native-protocol client connection, on the main thread. Its socket work runs in a
// TcpSocketWorker on a socket worker thread; the two talk through queued calls only.
class TcpConnection : public QObject
{
    Q_OBJECT

public:
    // The socket, connected and owned by the main thread, moves to the worker. What the
    // connection sends waits while the gate, when there is one, holds or gathers.
    TcpConnection(QTcpSocket *socket, QObject *parent, CommitGate *commitGate = nullptr);
    ~TcpConnection() override;

    const QByteArray &id() const { return m_id; }
    int clientProtocolVersion() const { return m_clientProtocolVersion; }
    void setClientProtocolVersion(int clientProtocolVersion);
    const QByteArray &userSessionId() const { return m_userSessionId; }
    // Binds the connection to a user session, at most once.
    void setUserSessionId(const QByteArray &userSessionId);
    const QHostAddress &peerAddress() const { return m_peerAddress; }
    // The address as text, made once (it marks what the connection's messages make the server
    // log).
    const QString &peerAddressText() const { return m_peerAddressText; }
    CommitGate *commitGate() const { return m_commitGate; }
    // What takes deliveries on its socket worker's thread, and the worker's serial there.
    tcp_connection_impl::SocketWorkerDeliveries *workerDeliveries() const
    {
        return m_workerDeliveries;
    }
    quint64 workerSerial() const { return m_workerSerial; }

    // The one way out: the message goes to the socket worker, once the commit gate lets it.
    void sendToClient(NetworkMessagePointer message);
    // A message made for the call; a message known only by its base is sent as a pointer.
    template <client_server_protocol::ConcreteNetworkMessage Message>
    void sendToClient(Message &&message)
    {
        sendToClient(
            client_server_protocol::makeNetworkMessagePointer(std::forward<Message>(message)));
    }

    // Posts the delivery to its worker thread, once the gate lets it.
    static void send(CommitGate *commitGate, tcp_connection_impl::Delivery delivery);

signals:
    void userSessionIdSet(TcpConnection *connection);
    // The message lives only during the emission.
    void networkMessage(const client_server_protocol::NetworkMessage &message,
                        TcpConnection *connection);
    void disconnectedFromHost(TcpConnection *connection);
    void isAboutToBeDestroyed(TcpConnection *connection);

public slots:
    void onNetworkMessageCreated(NetworkMessagePointer message);
    void onDisconnectedFromHost();

private:
    QByteArray m_id;
    int m_clientProtocolVersion = -1;
    QByteArray m_userSessionId;
    CommitGate *m_commitGate;
    tcp_connection_impl::TcpSocketWorker *m_worker;
    tcp_connection_impl::TcpSocketWorkerThread *m_workerThread;
    tcp_connection_impl::SocketWorkerDeliveries *m_workerDeliveries;
    quint64 m_workerSerial;
    QHostAddress m_peerAddress;
    // Shares its worker's text.
    const QString m_peerAddressText;
    // The last walk of a connection list that met the connection.
    quint64 m_listWalk = 0;

    friend class TcpConnectionList;
};

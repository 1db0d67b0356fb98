#pragma once

#include "commit_gate.h"
#include "tcp_connection_list.h"
#include "user_session_connections.h"

#include <QByteArray>
#include <QHash>
#include <QObject>

class QTcpSocket;
class TcpConnection;

namespace client_server_protocol {
class NetworkMessage;
}

// Owns every native connection, finds them by id and by user session, and relays their
// signals. Main thread only.
class TcpConnectionPool : public QObject
{
    Q_OBJECT

public:
    explicit TcpConnectionPool(QObject *parent = nullptr);
    ~TcpConnectionPool() override;

    // A connection for a socket classified as native protocol, owned by the pool.
    TcpConnection *createConnection(QTcpSocket *socket);
    // Null for an unknown id.
    TcpConnection *tcpConnectionById(const QByteArray &connectionId) const;
    // The most recently bound first.
    TcpConnectionList tcpConnectionsByUserSessionId(const QByteArray &userSessionId) const;
    // The first of those (the most recently bound); nullptr when there is none.
    TcpConnection *newestTcpConnectionByUserSessionId(const QByteArray &userSessionId) const;
    // The connections of the id, kept at the returned address, whatever connections come and
    // go, until the hold ends with releaseUserSessionConnections of the same id or the pool
    // goes. Holds of one id add up.
    const UserSessionConnections *holdUserSessionConnections(const QByteArray &userSessionId);
    void releaseUserSessionConnections(const QByteArray &userSessionId);
    int connectionCount() const;
    // What every connection of the pool sends waits at this gate.
    CommitGate *commitGate() { return &m_commitGate; }

signals:
    void connectionCreated(TcpConnection *connection);
    void userSessionIdSet(TcpConnection *connection);
    void connectionIsAboutToBeDestroyed(TcpConnection *connection);
    void connectionDestroyed();
    void networkMessage(const client_server_protocol::NetworkMessage &message,
                        TcpConnection *connection);

public slots:
    void onUserSessionIdSet(TcpConnection *connection);
    void onConnectionIsAboutToBeDestroyed(TcpConnection *connection);

private:
    using ConnectionsByUserSessionId = QHash<QByteArray, UserSessionConnections *>;

    // Made when missing.
    UserSessionConnections *entry(const QByteArray &userSessionId);
    void dropIfUnused(ConnectionsByUserSessionId::iterator found);

    CommitGate m_commitGate;
    // Keyed by the 16 id bytes themselves.
    QHash<QByteArray, TcpConnection *> m_connectionsById;
    // Owned; an entry goes when it holds no connection and nobody holds it.
    ConnectionsByUserSessionId m_connectionsByUserSessionId;
};

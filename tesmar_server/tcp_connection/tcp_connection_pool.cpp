#include "tcp_connection_pool.h"

#include "tcp_connection.h"

TcpConnectionPool::TcpConnectionPool(QObject *parent)
    : QObject(parent)
{
}

TcpConnectionPool::~TcpConnectionPool()
{
    // The remaining connections go with the QObject children, after the indexes.
    m_connectionsById.clear();
    m_connectionsByUserSessionId.clear();
}

TcpConnection *TcpConnectionPool::createConnection(QTcpSocket *socket)
{
    auto *connection = new TcpConnection(socket, this, &m_commitGate);
    m_connectionsById.insert(connection->id(), connection);
    connect(connection, &TcpConnection::networkMessage, this, &TcpConnectionPool::networkMessage);
    connect(connection, &TcpConnection::disconnectedFromHost, connection, &QObject::deleteLater);
    connect(connection, &TcpConnection::userSessionIdSet, this,
            &TcpConnectionPool::onUserSessionIdSet);
    connect(connection, &TcpConnection::isAboutToBeDestroyed, this,
            &TcpConnectionPool::onConnectionIsAboutToBeDestroyed);
    emit connectionCreated(connection);
    return connection;
}

TcpConnection *TcpConnectionPool::tcpConnectionById(const QByteArray &connectionId) const
{
    return m_connectionsById.value(connectionId);
}

TcpConnectionList
TcpConnectionPool::tcpConnectionsByUserSessionId(const QByteArray &userSessionId) const
{
    return m_connectionsByUserSessionId.value(userSessionId);
}

TcpConnection *
TcpConnectionPool::newestTcpConnectionByUserSessionId(const QByteArray &userSessionId) const
{
    const auto found = m_connectionsByUserSessionId.constFind(userSessionId);
    return found == m_connectionsByUserSessionId.cend() || found->isEmpty() ? nullptr
                                                                            : found->constFirst();
}

int TcpConnectionPool::connectionCount() const
{
    return int(m_connectionsById.size());
}

void TcpConnectionPool::onUserSessionIdSet(TcpConnection *connection)
{
    m_connectionsByUserSessionId[connection->userSessionId()].prepend(connection);
    emit userSessionIdSet(connection);
}

void TcpConnectionPool::onConnectionIsAboutToBeDestroyed(TcpConnection *connection)
{
    emit connectionIsAboutToBeDestroyed(connection);
    m_connectionsById.remove(connection->id());
    const auto found = m_connectionsByUserSessionId.find(connection->userSessionId());
    if (found != m_connectionsByUserSessionId.end()) {
        found->removeAll(connection);
        if (found->isEmpty())
            m_connectionsByUserSessionId.erase(found);
    }
    emit connectionDestroyed();
}

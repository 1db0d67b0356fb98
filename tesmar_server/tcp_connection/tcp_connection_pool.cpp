#include "tcp_connection_pool.h"

#include "tcp_connection.h"

#include <utility>

TcpConnectionPool::TcpConnectionPool(QObject *parent)
    : QObject(parent)
{
}

TcpConnectionPool::~TcpConnectionPool()
{
    // The remaining connections go with the QObject children, after the indexes.
    m_connectionsById.clear();
    qDeleteAll(std::exchange(m_connectionsByUserSessionId, {}));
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
    const UserSessionConnections *connections = m_connectionsByUserSessionId.value(userSessionId);
    return connections == nullptr ? TcpConnectionList() : connections->connections();
}

TcpConnection *
TcpConnectionPool::newestTcpConnectionByUserSessionId(const QByteArray &userSessionId) const
{
    const UserSessionConnections *connections = m_connectionsByUserSessionId.value(userSessionId);
    return connections == nullptr ? nullptr : connections->newest();
}

const UserSessionConnections *
TcpConnectionPool::holdUserSessionConnections(const QByteArray &userSessionId)
{
    UserSessionConnections *connections = entry(userSessionId);
    ++connections->m_holdCount;
    return connections;
}

void TcpConnectionPool::releaseUserSessionConnections(const QByteArray &userSessionId)
{
    const auto found = m_connectionsByUserSessionId.find(userSessionId);
    if (found == m_connectionsByUserSessionId.end() || found.value()->m_holdCount == 0)
        return;
    --found.value()->m_holdCount;
    dropIfUnused(found);
}

int TcpConnectionPool::connectionCount() const
{
    return int(m_connectionsById.size());
}

void TcpConnectionPool::onUserSessionIdSet(TcpConnection *connection)
{
    entry(connection->userSessionId())->prepend(connection);
    emit userSessionIdSet(connection);
}

void TcpConnectionPool::onConnectionIsAboutToBeDestroyed(TcpConnection *connection)
{
    emit connectionIsAboutToBeDestroyed(connection);
    m_connectionsById.remove(connection->id());
    const auto found = m_connectionsByUserSessionId.find(connection->userSessionId());
    if (found != m_connectionsByUserSessionId.end()) {
        found.value()->remove(connection);
        dropIfUnused(found);
    }
    emit connectionDestroyed();
}

UserSessionConnections *TcpConnectionPool::entry(const QByteArray &userSessionId)
{
    UserSessionConnections *&connections = m_connectionsByUserSessionId[userSessionId];
    if (connections == nullptr)
        connections = new UserSessionConnections;
    return connections;
}

void TcpConnectionPool::dropIfUnused(ConnectionsByUserSessionId::iterator found)
{
    if (!found.value()->isUnused())
        return;
    delete found.value();
    m_connectionsByUserSessionId.erase(found);
}

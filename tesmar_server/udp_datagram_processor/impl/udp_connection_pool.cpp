/*
 * Keeps one set of heap-allocated connections under three indexes, with the session id index as
 * the owner: creation fills all three, and deletion takes a connection out of them before freeing
 * it.
 */
#include "impl/udp_connection_pool.h"

#include "impl/udp_connection.h"

#include <QDebug>

namespace udp_datagram_processor_impl {

UdpConnectionPool::UdpConnectionPool(QObject *parent)
    : QObject(parent)
{
}

UdpConnectionPool::~UdpConnectionPool()
{
    // This index holds each connection exactly once, so walking it alone frees them without a
    // double delete.
    qDeleteAll(m_byUserSessionId);
}

void UdpConnectionPool::createUdpConnection(qint64 userId, const QByteArray &userSessionId,
                                            const QByteArray &userSessionIdHash)
{
    if (m_byUserSessionId.contains(userSessionId)) {
        qCritical() << "This UdpConnectionPool contains UdpConnection with given userSessionId";
        return;
    }
    auto *connection = new UdpConnection(userId, userSessionId, userSessionIdHash);
    m_byUserId.insert(userId, connection);
    m_byUserSessionId.insert(userSessionId, connection);
    m_byUserSessionIdHash.insert(userSessionIdHash, connection);
}

void UdpConnectionPool::deleteUdpConnectionByUserSessionId(const QByteArray &userSessionId)
{
    UdpConnection *connection = m_byUserSessionId.take(userSessionId);
    if (connection == nullptr) {
        qCritical() << "UdpConnection not found by userSessionId";
        return;
    }
    // Another connection under the same hash is not this one's entry.
    const auto hashEntry = m_byUserSessionIdHash.constFind(connection->userSessionIdHash());
    if (hashEntry != m_byUserSessionIdHash.cend() && hashEntry.value() == connection)
        m_byUserSessionIdHash.erase(hashEntry);
    // Given both key and value, this removes one connection and leaves the user's other sessions
    // findable. It has to come before the delete, because the user id is read from the object.
    m_byUserId.remove(connection->userId(), connection);
    delete connection;
}

} // namespace udp_datagram_processor_impl

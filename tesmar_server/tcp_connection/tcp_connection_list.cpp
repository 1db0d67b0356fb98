#include "tcp_connection_list.h"

#include "tcp_connection.h"

#include <QDebug>
#include <QSet>

namespace {

void logNullEntry()
{
    qCritical() << "The nullptr encountered while a Connection* expected.";
}

} // namespace

TcpConnectionList::TcpConnectionList(const QList<TcpConnection *> &connections)
    : QList<TcpConnection *>(connections)
{
}

TcpConnectionList TcpConnectionList::allByClientProtocolVersionRange(qint16 min, qint16 max) const
{
    TcpConnectionList result;
    QSet<const TcpConnection *> seen;
    for (TcpConnection *connection : *this) {
        if (connection == nullptr) {
            logNullEntry();
            continue;
        }
        if (seen.contains(connection)) {
            qCritical() << "Duplicate connection encountered. Ignored.";
            continue;
        }
        seen.insert(connection);
        const int version = connection->clientProtocolVersion();
        if (version < min || version > max)
            continue;
        result.append(connection);
    }
    return result;
}

void TcpConnectionList::removeAllByUserSessionId(const QByteArray &userSessionId)
{
    removeIf([&userSessionId](const TcpConnection *connection) {
        if (connection == nullptr) {
            logNullEntry();
            return true;
        }
        return connection->userSessionId() == userSessionId;
    });
}

void TcpConnectionList::sendToClients(NetworkMessagePointer message) const
{
    if (message == nullptr)
        return;
    for (TcpConnection *connection : allByClientProtocolVersionRange(0, 32767))
        connection->sendToClient(message);
}

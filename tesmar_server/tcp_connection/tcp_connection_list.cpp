#include "tcp_connection_list.h"

#include "commit_gate.h"
#include "outgoing_frames.h"
#include "socket_worker_deliveries.h"
#include "tcp_connection.h"

#include <QDebug>
#include <QSet>

#include <algorithm>
#include <vector>

using tcp_connection_impl::Delivery;
using tcp_connection_impl::OutgoingFrames;

namespace {

void logNullEntry()
{
    qCritical() << "The nullptr encountered while a Connection* expected.";
}

// Sorting the pointers is cheaper than a set of them for the lists the finders make, which
// hold neither.
bool hasNullOrRepeat(const QList<TcpConnection *> &connections)
{
    if (connections.size() < 2)
        return connections.size() == 1 && connections.constFirst() == nullptr;
    std::vector<const TcpConnection *> sorted(connections.cbegin(), connections.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted.front() == nullptr ||
           std::adjacent_find(sorted.cbegin(), sorted.cend()) != sorted.cend();
}

} // namespace

TcpConnectionList::TcpConnectionList(const QList<TcpConnection *> &connections)
    : QList<TcpConnection *>(connections)
{
}

TcpConnectionList TcpConnectionList::allByClientProtocolVersionRange(qint16 min, qint16 max) const
{
    TcpConnectionList result;
    result.reserve(size());
    const bool isChecked = hasNullOrRepeat(*this);
    QSet<const TcpConnection *> seen;
    for (TcpConnection *connection : *this) {
        if (isChecked) {
            if (connection == nullptr) {
                logNullEntry();
                continue;
            }
            if (seen.contains(connection)) {
                qCritical() << "Duplicate connection encountered. Ignored.";
                continue;
            }
            seen.insert(connection);
        }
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
    // One delivery per worker thread (and gate), holding the message once; the serials are
    // counted first so that each list is allocated once.
    const auto frames = std::make_shared<const OutgoingFrames>(std::move(message));
    const TcpConnectionList connections = allByClientProtocolVersionRange(0, 32767);
    std::vector<std::pair<CommitGate *, Delivery>> deliveries;
    std::vector<std::size_t> counts;
    // Each connection's group and serial.
    std::vector<std::pair<std::size_t, quint64>> serials;
    serials.reserve(std::size_t(connections.size()));
    for (const TcpConnection *connection : connections) {
        const auto found =
            std::find_if(deliveries.begin(), deliveries.end(), [&](const auto &entry) {
                return entry.second.deliveries == connection->workerDeliveries() &&
                       entry.first == connection->commitGate();
            });
        const auto group = std::size_t(found - deliveries.begin());
        if (found == deliveries.end()) {
            deliveries.push_back(
                {connection->commitGate(), Delivery{connection->workerDeliveries(), frames, {}}});
            counts.push_back(0);
        }
        ++counts[group];
        serials.emplace_back(group, connection->workerSerial());
    }
    for (std::size_t group = 0; group < deliveries.size(); ++group)
        deliveries[group].second.workerSerials.reserve(counts[group]);
    for (const auto &[group, serial] : serials)
        deliveries[group].second.workerSerials.push_back(serial);
    for (auto &[commitGate, delivery] : deliveries)
        TcpConnection::send(commitGate, std::move(delivery));
}

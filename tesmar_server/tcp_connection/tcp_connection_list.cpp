#include "tcp_connection_list.h"

#include "tcp_connection.h"

#include <QDebug>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace {

// One sequence for the walks of every kind, so that no walk takes another's mark for its own.
// Connections belong to the main thread, like their lists.
quint64 nextListWalk()
{
    static std::atomic<quint64> walks{0};
    return walks.fetch_add(1, std::memory_order_relaxed) + 1;
}

void logNullEntry()
{
    qCritical() << "The nullptr encountered while a Connection* expected.";
}

// A vector kept by the thread between calls, so that a call allocates only when it needs more
// room than the calls before; a call made while another holds it gets a vector of its own.
template <typename T> class Scratch
{
public:
    Scratch()
        : m_items(std::exchange(kept(), {}))
    {
        m_items.clear();
    }
    ~Scratch() { kept() = std::move(m_items); }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    std::vector<T> &operator*() { return m_items; }
    std::vector<T> *operator->() { return &m_items; }

private:
    static std::vector<T> &kept()
    {
        thread_local std::vector<T> items;
        return items;
    }

    std::vector<T> m_items;
};

} // namespace

TcpConnectionList::TcpConnectionList(const QList<TcpConnection *> &connections)
    : QList<TcpConnection *>(connections)
{
}

template <typename Visit>
void TcpConnectionList::forEachInVersionRange(qint16 min, qint16 max, Visit &&visit) const
{
    // Each walk marks the connections it meets with a number of its own, so a repeat is seen
    // without a set of them.
    const quint64 walk = nextListWalk();
    for (TcpConnection *connection : *this) {
        if (connection == nullptr) {
            logNullEntry();
            continue;
        }
        if (connection->m_listWalk == walk) {
            qCritical() << "Duplicate connection encountered. Ignored.";
            continue;
        }
        connection->m_listWalk = walk;
        const int version = connection->clientProtocolVersion();
        if (version < min || version > max)
            continue;
        visit(connection);
    }
}

TcpConnectionList TcpConnectionList::allByClientProtocolVersionRange(qint16 min, qint16 max) const
{
    TcpConnectionList result;
    result.reserve(size());
    forEachInVersionRange(min, max,
                          [&result](TcpConnection *connection) { result.append(connection); });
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
    if (message != nullptr && !isEmpty())
        fanOut().send(std::move(message));
}

ConnectionFanOut TcpConnectionList::fanOut() const
{
    // One delivery per worker thread (and gate). All of them share one list of serials, in
    // which each group's serials lie together in the order of the connections.
    using Group = ConnectionFanOut::Group;
    auto targets = std::make_shared<ConnectionFanOut::Targets>();
    std::vector<Group> &groups = targets->groups;
    // Each connection's group and serial.
    Scratch<std::pair<std::size_t, quint64>> serials;
    serials->reserve(std::size_t(size()));
    forEachInVersionRange(0, 32767, [&](const TcpConnection *connection) {
        const auto found = std::find_if(groups.begin(), groups.end(), [&](const Group &group) {
            return group.deliveries == connection->workerDeliveries() &&
                   group.commitGate == connection->commitGate();
        });
        const auto index = std::size_t(found - groups.begin());
        if (found == groups.end())
            groups.push_back({connection->commitGate(), connection->workerDeliveries(), 0, 0});
        ++groups[index].count;
        serials->emplace_back(index, connection->workerSerial());
    });
    std::size_t first = 0;
    for (Group &group : groups) {
        group.first = first;
        first += group.count;
    }
    const auto list = std::make_shared_for_overwrite<quint64[]>(serials->size());
    // Each group's first serial moves along as its serials are placed, and back after.
    for (const auto &[index, serial] : *serials)
        list[groups[index].first++] = serial;
    for (Group &group : groups)
        group.first -= group.count;
    targets->serials = list;
    return ConnectionFanOut(std::move(targets));
}

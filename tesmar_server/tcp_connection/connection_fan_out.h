#pragma once

#include "wire/network_message_pointer.h"

#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <vector>

class CommitGate;

namespace tcp_connection_impl {
class SocketWorkerDeliveries;
} // namespace tcp_connection_impl

// Where a message to a list of connections goes: one delivery per socket worker thread and
// commit gate, all of them sharing one list of the workers' serials. It can be kept and used
// for later messages to the same list while it is current: until a connection's version or
// the connections of a session change.
class ConnectionFanOut
{
public:
    // Reaches nobody and is never current.
    ConnectionFanOut() = default;

    bool isCurrent() const;
    void send(NetworkMessagePointer message) const;

    // Called on every change that can alter whom a list's fan-out reaches.
    static void noteChange();

    // The same workers, grouped alike and in the same order.
    friend bool operator==(const ConnectionFanOut &a, const ConnectionFanOut &b);

private:
    friend class TcpConnectionList;

    struct Group {
        CommitGate *commitGate;
        tcp_connection_impl::SocketWorkerDeliveries *deliveries;
        // The group's serials in the list.
        std::size_t first;
        std::size_t count;
    };
    struct Targets {
        std::vector<Group> groups;
        std::shared_ptr<const quint64[]> serials;
    };

    explicit ConnectionFanOut(std::shared_ptr<const Targets> targets);

    std::shared_ptr<const Targets> m_targets;
    quint64 m_generation = 0;
};

#pragma once

#include "socket_worker_deliveries.h"

#include <QTimer>

#include <vector>

// Holds what the connections send while the writes of the current pass wait for their commit,
// so that no answer or event reports a change before it is stored. Outside such a pass it
// gathers what they send until control returns to the event loop, so that a turn posts once
// per worker thread however many sends it makes. Main thread only.
class CommitGate
{
public:
    CommitGate();
    // What it gathered leaves.
    ~CommitGate();
    CommitGate(const CommitGate &) = delete;
    CommitGate &operator=(const CommitGate &) = delete;

    bool isHolding() const { return m_isHolding; }
    // Changes are pending: what the connections send from now on is held, after what was
    // gathered before.
    void hold();
    // They are stored: the held messages go out, each connection's in the order it sent them.
    void release();
    // They are lost: held answers go out as errors, held events are dropped.
    void releaseAsLost();

    // While holding, the delivery waits for the commit, and a worker that goes meanwhile is
    // passed over; else it waits for the end of the turn.
    void add(tcp_connection_impl::Delivery delivery);
    // What was gathered leaves now.
    void postGathered();
    // What was gathered for the workers of one thread leaves now, as before one of them is told
    // to go.
    void postGatheredFor(const tcp_connection_impl::SocketWorkerDeliveries *deliveries);

private:
    std::vector<tcp_connection_impl::Delivery> takeHeld();

    std::vector<tcp_connection_impl::Delivery> m_held;
    std::vector<tcp_connection_impl::Delivery> m_gathered;
    // Fires once control is back in the event loop.
    QTimer m_endOfTurn;
    bool m_isHolding = false;
};

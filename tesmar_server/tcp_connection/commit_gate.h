#pragma once

#include "socket_worker_deliveries.h"

#include <vector>

// Holds what the connections send while the writes of the current pass wait for their commit,
// so that no answer or event reports a change before it is stored. Between gather() and
// postGathered() it also gathers what they send while it does not hold, so that a task that
// sends many messages posts once per worker thread. Main thread only.
class CommitGate
{
public:
    CommitGate();
    ~CommitGate();
    CommitGate(const CommitGate &) = delete;
    CommitGate &operator=(const CommitGate &) = delete;

    // Changes are pending: what the connections send from now on is held, after what was
    // gathered before.
    void hold();
    // They are stored: the held messages go out, each connection's in the order it sent them.
    void release();
    // They are lost: held answers go out as errors, held events are dropped.
    void releaseAsLost();

    // What the connections send from now on waits for postGathered() unless it is held.
    void gather();
    // What was gathered leaves, each connection's in the order it sent it; later sends leave at
    // once again.
    void postGathered();

    // While holding or gathering, the delivery waits; a worker that goes meanwhile is passed
    // over.
    void add(tcp_connection_impl::Delivery delivery);

private:
    std::vector<tcp_connection_impl::Delivery> takeHeld();

    std::vector<tcp_connection_impl::Delivery> m_held;
    std::vector<tcp_connection_impl::Delivery> m_gathered;
    bool m_isHolding = false;
    bool m_isGathering = false;
};

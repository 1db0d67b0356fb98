#pragma once

#include "wire/network_message_pointer.h"

#include <QPointer>

#include <vector>

class TcpConnection;

// Holds what the connections send while the writes of the current pass wait for their commit,
// so that no answer or event reports a change before it is stored. Main thread only.
class CommitGate
{
public:
    CommitGate();
    ~CommitGate();
    CommitGate(const CommitGate &) = delete;
    CommitGate &operator=(const CommitGate &) = delete;

    bool isHolding() const { return m_isHolding; }
    // Changes are pending: what the connections send from now on is held.
    void hold();
    // They are stored: the held messages go out, each connection's in the order it sent them.
    void release();
    // They are lost: held answers go out as errors, held events are dropped.
    void releaseAsLost();

    // While holding: the message waits for the connection, which may go meanwhile.
    void add(TcpConnection *connection, NetworkMessagePointer message);

private:
    struct HeldMessage {
        QPointer<TcpConnection> connection;
        NetworkMessagePointer message;
    };

    std::vector<HeldMessage> takeHeld();

    std::vector<HeldMessage> m_held;
    bool m_isHolding = false;
};

#pragma once

#include "tcp_connection_list.h"

class TcpConnection;

// The connections bound to one user session id, the most recently bound first. The connection
// pool keeps it at one address for as long as a connection is bound to the id or a holder holds
// it, so a holder reads it without looking the id up.
class UserSessionConnections
{
public:
    const TcpConnectionList &connections() const { return m_connections; }
    // The first of those; nullptr when there is none.
    TcpConnection *newest() const { return m_newest; }

private:
    friend class TcpConnectionPool;

    void prepend(TcpConnection *connection);
    void remove(TcpConnection *connection);
    bool isUnused() const { return m_connections.isEmpty() && m_holdCount == 0; }

    TcpConnectionList m_connections;
    // Kept beside the list, which lies elsewhere in memory.
    TcpConnection *m_newest = nullptr;
    int m_holdCount = 0;
};

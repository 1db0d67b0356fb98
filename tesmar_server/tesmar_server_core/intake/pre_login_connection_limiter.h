#pragma once

#include <memory>

class QHostAddress;
class QObject;
class QTcpSocket;

namespace tesmar_server_core_impl {
struct PreLoginConnectionCounts;
}

// Bounds the accepted connections that have not logged in, in total and per source address.
// An admitted socket gets a ticket, a child object that keeps its place: it goes with the
// socket (and then with the native connection made of it) and frees the place when deleted,
// on any thread, or at login. Main thread only, but for the tickets.
class PreLoginConnectionLimiter
{
public:
    static constexpr int maxConnections = 1024;
    static constexpr int maxConnectionsPerAddress = 256;

    PreLoginConnectionLimiter();
    ~PreLoginConnectionLimiter();
    PreLoginConnectionLimiter(const PreLoginConnectionLimiter &) = delete;
    PreLoginConnectionLimiter &operator=(const PreLoginConnectionLimiter &) = delete;

    // Gives the socket its ticket, or logs why not and returns false: the caller closes it.
    bool admit(QTcpSocket *socket);
    // The same for a connection from the address whose socket is still to be made: the ticket,
    // without parent, for the caller to give to the socket; null when refused.
    QObject *admit(const QHostAddress &address);
    // The ticket of one owner goes to another (the socket's to its native connection).
    static void moveTicket(QObject *from, QObject *to);
    // The owner's place is freed: its connection has logged in.
    static void releaseTicket(QObject *owner);

    int connectionCount() const;

private:
    std::shared_ptr<tesmar_server_core_impl::PreLoginConnectionCounts> m_counts;
};

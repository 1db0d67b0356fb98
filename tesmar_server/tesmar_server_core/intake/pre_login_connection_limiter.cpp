/*
 * Decides whether a connection that has not logged in may stay, by holding the counts shared with
 * the tickets against a total and a per-address limit. The place itself is a ticket parented to
 * whichever object currently owns the connection, so passing a place on is a change of parent and
 * freeing it is a deletion. Admission by socket builds on admission by address and then parents
 * the ticket to the socket.
 */
#include "intake/pre_login_connection_limiter.h"

#include "intake/impl/pre_login_connection_ticket.h"
#include "logging/outside_input_log_scope.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTcpSocket>

using tesmar_server_core_impl::PreLoginConnectionCounts;
using tesmar_server_core_impl::PreLoginConnectionTicket;

namespace {

// Searches direct children only, so a ticket held further down is not taken for the owner's own.
// Null when there is none.
PreLoginConnectionTicket *ticketOf(QObject *owner)
{
    return owner->findChild<PreLoginConnectionTicket *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

PreLoginConnectionLimiter::PreLoginConnectionLimiter()
    : m_counts(std::make_shared<PreLoginConnectionCounts>())
{
}

PreLoginConnectionLimiter::~PreLoginConnectionLimiter() = default;

bool PreLoginConnectionLimiter::admit(QTcpSocket *socket)
{
    QObject *ticket = admit(socket->peerAddress());
    if (ticket == nullptr)
        return false;
    ticket->setParent(socket);
    return true;
}

QObject *PreLoginConnectionLimiter::admit(const QHostAddress &address)
{
    int total = 0;
    int fromAddress = 0;
    {
        // One lock for both reads, so the two numbers belong to the same moment; it is released
        // before any logging.
        QMutexLocker locker(&m_counts->mutex);
        total = m_counts->total;
        fromAddress = m_counts->byAddress.value(address);
    }
    // With 255 connections from an address the next is admitted as the 256th; at 256 it is
    // refused.
    if (total < maxConnections && fromAddress < maxConnectionsPerAddress)
        return new PreLoginConnectionTicket(m_counts, address, nullptr);
    const QString addressText = address.toString();
    const OutsideInputLogScope logScope(addressText);
    // When both limits are reached, the total is the one reported.
    if (total >= maxConnections) {
        qWarning().noquote() << QStringLiteral("%1 connections have not logged in: the "
                                               "connection from %2 is closed.")
                                    .arg(maxConnections)
                                    .arg(addressText);
    } else {
        qWarning().noquote() << QStringLiteral("%1 connections from %2 have not logged in: the "
                                               "connection is closed.")
                                    .arg(maxConnectionsPerAddress)
                                    .arg(addressText);
    }
    return nullptr;
}

void PreLoginConnectionLimiter::moveTicket(QObject *from, QObject *to)
{
    // An owner without a ticket is left as it is.
    if (PreLoginConnectionTicket *ticket = ticketOf(from))
        ticket->setParent(to);
}

void PreLoginConnectionLimiter::releaseTicket(QObject *owner)
{
    // Deleting null does nothing, so an owner without a ticket may be passed.
    delete ticketOf(owner);
}

int PreLoginConnectionLimiter::connectionCount() const
{
    QMutexLocker locker(&m_counts->mutex);
    return m_counts->total;
}

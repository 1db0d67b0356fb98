/*
 * Merges bursts of data-sync requests: ids gather in a set, each call starts the single-shot timer
 * anew, and the timeout sends one event to every pending user and then empties the set.
 */
#include "engine_events/data_sync_required_event_sender.h"

#include "connections/tcp_connection_finder.h"
#include "messages/synchronisation/data_sync_required_event.h"
#include "server_context.h"
#include "timers/green_timer.h"

namespace {

constexpr qint64 quietMillis = 100;

} // namespace

DataSyncRequiredEventSender::DataSyncRequiredEventSender(ServerContext *server, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_timer(new GreenTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &GreenTimer::timeout, this, &DataSyncRequiredEventSender::onService);
}

void DataSyncRequiredEventSender::addUserIds(const FlatSet<qint64> &userIds)
{
    // The set drops duplicates, so a user named by ten calls in one burst is looked up once in
    // onService.
    for (qint64 userId : userIds)
        m_pendingUserIds.insert(userId);
    if (!m_pendingUserIds.isEmpty())
        m_timer->start(quietMillis);
}

void DataSyncRequiredEventSender::onService()
{
    const client_server_protocol::DataSyncRequiredEvent event(false);
    const TcpConnectionFinder finder(m_server);
    for (qint64 userId : std::as_const(m_pendingUserIds))
        finder.byUserId(userId).sendToClients(event);
    m_pendingUserIds = QSet<qint64>();
}

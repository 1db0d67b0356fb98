#include "presence/presence_status_manager.h"

#include "commit_gate.h"
#include "connections/tcp_connection_finder.h"
#include "intercom/intercom_summary_manager.h"
#include "messages/presence_and_calls/presence_status_changed_event.h"
#include "server_context.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "storage_exception.h"
#include "tcp_connection.h"
#include "tcp_connection_pool.h"
#include "wire/network_message.h"

#include <QDebug>
#include <QMap>
#include <QTimer>

#include <utility>

PresenceStatusManager::PresenceStatusManager(ServerContext *server, QObject *parent)
    : QObject(parent)
    , m_server(server)
{
    UserSessionPool *pool = m_server->userSessionPool();
    connect(pool, &UserSessionPool::userSessionCreated, this,
            &PresenceStatusManager::scheduleRefresh);
    connect(pool, &UserSessionPool::userSessionIsAboutToBeDestroyed, this,
            &PresenceStatusManager::scheduleRefresh);
    connect(pool, &UserSessionPool::lastConnectionForUserSessionIsAboutToBeDestroyed, this,
            &PresenceStatusManager::scheduleRefresh);
    connect(pool, &UserSessionPool::userSessionIdleStateChanged, this,
            &PresenceStatusManager::scheduleRefresh);
    connect(pool, &UserSessionPool::userSessionUserIntercomSummaryChanged, this,
            &PresenceStatusManager::scheduleRefresh);
    connect(m_server->tcpConnectionPool(), &TcpConnectionPool::userSessionIdSet, this,
            &PresenceStatusManager::onUserSessionIdSet);
}

PresenceStatus PresenceStatusManager::finalPresenceStatus(qint64 userId)
{
    const auto found = m_finalPresenceStatuses.constFind(userId);
    if (found != m_finalPresenceStatuses.cend())
        return found.value();
    const PresenceStatus status = computeFinalPresenceStatus(userId);
    m_finalPresenceStatuses.insert(userId, status);
    return status;
}

void PresenceStatusManager::setPresenceStatus(qint64 userId, PresenceStatus status)
{
    m_manualPresenceStatuses.insert(userId, status);
    scheduleRefreshByUserId(userId);
}

void PresenceStatusManager::onUserSessionIdSet(TcpConnection *connection)
{
    const QByteArray &userSessionId = connection->userSessionId();
    UserSession *session = m_server->userSessionPool()->userSessionById(userSessionId);
    if (session == nullptr) {
        qCritical().noquote()
            << "UserSession not found by userSessionId"
            << QString::fromLatin1(
                   client_server_protocol::userSessionIdHash(userSessionId).toHex());
        return;
    }
    scheduleRefresh(session);
}

void PresenceStatusManager::scheduleRefresh(UserSession *userSession)
{
    scheduleRefreshByUserId(userSession->userId());
}

void PresenceStatusManager::scheduleRefreshByUserId(qint64 userId)
{
    // After the change being handled is complete: a session or connection about to go is gone.
    m_scheduledRefreshes.append(userId);
    if (m_scheduledRefreshes.size() == 1)
        QTimer::singleShot(0, this, &PresenceStatusManager::runScheduledRefreshes);
}

void PresenceStatusManager::runScheduledRefreshes()
{
    CommitGate *gate = m_server->tcpConnectionPool()->commitGate();
    gate->gather();
    for (qint64 userId : std::exchange(m_scheduledRefreshes, {})) {
        // One refresh that cannot read the storage keeps none of the others from running.
        try {
            refreshFinalPresenceStatus(userId);
        } catch (const StorageException &exception) {
            qCritical().noquote() << exception.toString();
        }
    }
    gate->postGathered();
}

void PresenceStatusManager::refreshFinalPresenceStatus(qint64 userId)
{
    const PresenceStatus status = computeFinalPresenceStatus(userId);
    if (status == m_finalPresenceStatuses.value(userId, PresenceStatus::Offline))
        return;
    m_finalPresenceStatuses.insert(userId, status);
    const client_server_protocol::PresenceStatusChangedEvent event(
        QMap<qint64, PresenceStatus>{{userId, status}});
    TcpConnectionFinder(m_server).byUsersRelatedTo(userId).sendToClients(event);
}

PresenceStatus PresenceStatusManager::computeFinalPresenceStatus(qint64 userId) const
{
    const QList<UserSession *> sessions = m_server->userSessionPool()->userSessionsByUserId(userId);
    if (sessions.isEmpty())
        return PresenceStatus::Offline;
    const PresenceStatus chosen = m_manualPresenceStatuses.value(userId, PresenceStatus::Available);
    if (chosen != PresenceStatus::Available)
        return chosen;
    if (isEveryUserSessionIsIdleOrNoConnections(sessions))
        return PresenceStatus::Away;
    // Only audio counts as a meeting, not the camera.
    const UserIntercomSummary summary =
        m_server->intercomSummaryManager()->userIntercomSummary(userId);
    if (!summary.peersToReceiveAudioFrom().roomIds().isEmpty() ||
        !summary.peersToStreamAudioTo().roomIds().isEmpty())
        return PresenceStatus::BusyMeeting;
    return PresenceStatus::Available;
}

bool PresenceStatusManager::isEveryUserSessionIsIdleOrNoConnections(
    const QList<UserSession *> &userSessions) const
{
    if (userSessions.isEmpty()) {
        qCritical() << "Must never enter here";
        return false;
    }
    const TcpConnectionPool *connections = m_server->tcpConnectionPool();
    for (const UserSession *session : userSessions) {
        if (session->isIdle())
            continue;
        if (connections->tcpConnectionsByUserSessionId(session->userSessionId()).isEmpty())
            continue;
        return false;
    }
    return true;
}

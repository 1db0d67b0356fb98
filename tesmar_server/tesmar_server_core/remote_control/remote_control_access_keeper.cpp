#include "remote_control/remote_control_access_keeper.h"

#include "connections/tcp_connection_finder.h"
#include "messages/screen_sharing/remote_control_enabled_event.h"
#include "server_context.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"

#include <algorithm>
#include <iterator>

RemoteControlAccessKeeper::RemoteControlAccessKeeper(ServerContext *server,
                                                     const QByteArray &ownerUserSessionId)
    : m_server(server)
    , m_ownerUserSessionId(ownerUserSessionId)
{
    UserSessionPool *pool = m_server->userSessionPool();
    connect(
        pool, &UserSessionPool::userSessionCreated, this,
        [this](UserSession *userSession) {
            // Nothing to repeat: most keepers grant nothing, so no call is queued for them.
            if (m_enabledUserIdsByRoomId.isEmpty() ||
                userSession->userSessionId() == m_ownerUserSessionId)
                return;
            // After the code that made the session is done with it.
            QMetaObject::invokeMethod(
                this,
                [this, userSessionId = userSession->userSessionId()] {
                    onUserSessionCreated(userSessionId);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(
        pool, &UserSessionPool::userSessionIsAboutToBeDestroyed, this,
        [this](UserSession *userSession) {
            if (userSession->userSessionId() == m_ownerUserSessionId)
                revokeAll();
        },
        Qt::DirectConnection);
}

void RemoteControlAccessKeeper::setRemoteControlEnabled(qint64 roomId,
                                                        const FlatSet<qint64> &userIds)
{
    const auto entry = m_enabledUserIdsByRoomId.find(roomId);
    if (userIds.isEmpty()) {
        if (entry == m_enabledUserIdsByRoomId.end())
            return;
        const FlatSet<qint64> old = entry.value();
        sendToUsers(roomId, {}, old.values());
        m_enabledUserIdsByRoomId.remove(roomId);
        return;
    }
    if (entry == m_enabledUserIdsByRoomId.end()) {
        m_enabledUserIdsByRoomId.insert(roomId, userIds);
        sendToUsers(roomId, userIds, userIds.values());
        return;
    }
    const FlatSet<qint64> old = entry.value();
    if (old == userIds)
        return;
    QList<qint64> revoked;
    std::set_difference(old.begin(), old.end(), userIds.begin(), userIds.end(),
                        std::back_inserter(revoked));
    entry.value() = userIds;
    sendToUsers(roomId, userIds, userIds.values());
    if (!revoked.isEmpty())
        sendToUsers(roomId, {}, revoked);
}

void RemoteControlAccessKeeper::onScreenSharingFinished(qint64 roomId)
{
    const auto entry = m_enabledUserIdsByRoomId.constFind(roomId);
    if (entry == m_enabledUserIdsByRoomId.cend())
        return;
    const FlatSet<qint64> old = entry.value();
    sendToUsers(roomId, {}, old.values());
    m_enabledUserIdsByRoomId.remove(roomId);
}

bool RemoteControlAccessKeeper::isRemoteInputAllowed(qint64 userId, qint64 roomId) const
{
    const auto entry = m_enabledUserIdsByRoomId.constFind(roomId);
    return entry != m_enabledUserIdsByRoomId.cend() && entry.value().contains(userId);
}

void RemoteControlAccessKeeper::revokeAll()
{
    if (m_enabledUserIdsByRoomId.isEmpty())
        return;
    for (auto entry = m_enabledUserIdsByRoomId.cbegin(); entry != m_enabledUserIdsByRoomId.cend();
         ++entry)
        sendToUsers(entry.key(), {}, entry.value().values());
    m_enabledUserIdsByRoomId.clear();
}

void RemoteControlAccessKeeper::onUserSessionCreated(const QByteArray &userSessionId)
{
    if (m_enabledUserIdsByRoomId.isEmpty() || userSessionId == m_ownerUserSessionId)
        return;
    const UserSession *userSession = m_server->userSessionPool()->userSessionById(userSessionId);
    if (userSession == nullptr)
        return;
    const qint64 userId = userSession->userId();
    for (auto entry = m_enabledUserIdsByRoomId.cbegin(); entry != m_enabledUserIdsByRoomId.cend();
         ++entry) {
        if (entry.value().contains(userId))
            sendToUsers(entry.key(), entry.value(), {userId});
    }
}

qint64 RemoteControlAccessKeeper::allowerUserId() const
{
    const UserSession *owner = m_server->userSessionPool()->userSessionById(m_ownerUserSessionId);
    return owner == nullptr ? -1 : owner->userId();
}

void RemoteControlAccessKeeper::sendToUsers(qint64 roomId, const FlatSet<qint64> &enabledUserIds,
                                            const QList<qint64> &receiverUserIds) const
{
    const client_server_protocol::RemoteControlEnabledEvent event(allowerUserId(), roomId,
                                                                  enabledUserIds);
    TcpConnectionFinder(m_server).byUserIds(receiverUserIds).sendToClients(event);
}

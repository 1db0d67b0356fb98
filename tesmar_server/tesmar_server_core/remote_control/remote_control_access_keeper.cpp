#include "remote_control/remote_control_access_keeper.h"

#include "messages/screen_sharing/remote_control_enabled_event.h"
#include "server_context.h"
#include "tcp_connection_list.h"

#include <QPointer>

#include <algorithm>
#include <iterator>

RemoteControlAccessKeeper::RemoteControlAccessKeeper(ServerContext *server, qint64 allowerUserId)
    : m_server(server)
    , m_allowerUserId(allowerUserId)
{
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

void RemoteControlAccessKeeper::onUserSessionCreated(const QObject *userSession, qint64 userId)
{
    // Nothing to repeat: most keepers grant nothing, so no call is queued for them.
    if (m_enabledUserIdsByRoomId.isEmpty())
        return;
    QMetaObject::invokeMethod(
        this,
        [this, userSession = QPointer<const QObject>(userSession), userId] {
            if (m_enabledUserIdsByRoomId.isEmpty() || userSession.isNull())
                return;
            for (auto entry = m_enabledUserIdsByRoomId.cbegin();
                 entry != m_enabledUserIdsByRoomId.cend(); ++entry) {
                if (entry.value().contains(userId))
                    sendToUsers(entry.key(), entry.value(), {userId});
            }
        },
        Qt::QueuedConnection);
}

void RemoteControlAccessKeeper::sendToUsers(qint64 roomId, const FlatSet<qint64> &enabledUserIds,
                                            const QList<qint64> &receiverUserIds) const
{
    const client_server_protocol::RemoteControlEnabledEvent event(m_allowerUserId, roomId,
                                                                  enabledUserIds);
    m_server->tcpConnectionsByUserIds(receiverUserIds).sendToClients(event);
}

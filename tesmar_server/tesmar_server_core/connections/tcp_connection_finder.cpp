/*
 * Turns a session id, user ids, a room id or a relation between users into the connections that
 * speak for them. Lookups by user, by mutual rooms and by relation end in byDistinctUserIds, which
 * removes no repeats itself and relies on its callers to pass each id once. Rooms go through the
 * session pool's own room walk, with the member ids read anew from the relation engine on each
 * call. The finder keeps no state besides the context pointer, so a result reflects the pools at
 * the moment of the call.
 */
#include "connections/tcp_connection_finder.h"

#include "engine.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server_context.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "tcp_connection_pool.h"
#include "users/user_engine.h"

#include <QSet>

TcpConnectionFinder::TcpConnectionFinder(ServerContext *server)
    : m_server(server)
{
}

TcpConnectionList TcpConnectionFinder::byUserSessionId(const QByteArray &userSessionId) const
{
    // Asked first, so that a connection still carrying the id of an ended session gives an empty
    // list.
    if (m_server->userSessionPool()->userSessionById(userSessionId) == nullptr)
        return {};
    TcpConnection *connection =
        m_server->tcpConnectionPool()->newestTcpConnectionByUserSessionId(userSessionId);
    if (connection == nullptr)
        return {};
    return {connection};
}

TcpConnectionList TcpConnectionFinder::all() const
{
    // Starts from the sessions, not the connections, which is what leaves out a connection bound
    // to none.
    return byUserSessions(m_server->userSessionPool()->allUserSessions());
}

TcpConnectionList TcpConnectionFinder::byUserId(qint64 userId) const
{
    return byDistinctUserIds({userId});
}

TcpConnectionList TcpConnectionFinder::byUserIds(const QList<qint64> &userIds) const
{
    // The list keeps the order of first appearance, which the set alone would lose: {2, 1, 2, 9,
    // 1} becomes {2, 1, 9}.
    QList<qint64> distinctUserIds;
    distinctUserIds.reserve(userIds.size());
    QSet<qint64> added;
    added.reserve(userIds.size());
    for (qint64 userId : userIds) {
        if (!added.contains(userId)) {
            added.insert(userId);
            distinctUserIds.append(userId);
        }
    }
    return byDistinctUserIds(distinctUserIds);
}

TcpConnectionList TcpConnectionFinder::byRoomId(qint64 roomId) const
{
    const QList<qint64> memberIds = memberIdsOfRoom(roomId);
    TcpConnectionList result;
    result.reserve(memberIds.size());
    m_server->userSessionPool()->forEachNewestTcpConnectionInRoom(
        roomId, memberIds, [&result](TcpConnection *connection) { result.append(connection); });
    return result;
}

void TcpConnectionFinder::sendToRoom(qint64 roomId, NetworkMessagePointer message) const
{
    // A null message ends here, before the room's members are read.
    if (message != nullptr)
        m_server->userSessionPool()
            ->roomFanOut(roomId, memberIdsOfRoom(roomId))
            .send(std::move(message));
}

QList<qint64> TcpConnectionFinder::memberIdsOfRoom(qint64 roomId) const
{
    return m_server->engine()->userToRoomRelationEngine()->userIdsByRoomId(roomId).values();
}

TcpConnectionList TcpConnectionFinder::byUsersWithMutualRooms(qint64 userId) const
{
    return byDistinctUserIds(
        m_server->engine()->userToRoomRelationEngine()->userIdsByMutualRooms(userId).values());
}

TcpConnectionList TcpConnectionFinder::byUsersRelatedTo(qint64 userId) const
{
    UserEngine *users = m_server->engine()->userEngine();
    const UserSessionPool *sessions = m_server->userSessionPool();
    // With fewer sessions than users related, the users online are tested, not all related
    // looked up; the users found are the same, in the same order.
    if (sessions->userSessionCount() < users->userCountToNotifyAboutUserAtMost(userId)) {
        return byDistinctUserIds(
            users->userIdsToNotifyAboutUserAmong(userId, sessions->userIds()).values());
    }
    return byDistinctUserIds(users->userIdsToNotifyAboutUser(userId).values());
}

// Each session belongs to one user and each connection to one session, so distinct users give
// distinct connections.
TcpConnectionList TcpConnectionFinder::byDistinctUserIds(const QList<qint64> &userIds) const
{
    const UserSessionPool *sessions = m_server->userSessionPool();
    TcpConnectionList result;
    // Only an estimate: a user with two connected sessions adds two connections, a user without
    // sessions none.
    result.reserve(userIds.size());
    for (qint64 userId : userIds) {
        sessions->forEachNewestTcpConnectionOfUser(
            userId, [&result](TcpConnection *connection) { result.append(connection); });
    }
    return result;
}

TcpConnectionList
TcpConnectionFinder::byUserSessions(const QList<UserSession *> &userSessions) const
{
    // A session without a connection appends an empty list, so the result may be shorter than the
    // sessions given.
    TcpConnectionList result;
    for (const UserSession *session : userSessions)
        result.append(byUserSessionId(session->userSessionId()));
    return result;
}

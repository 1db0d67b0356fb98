/*
 * Registers each session in three hashes, by id, id hash and user, and takes it out again when it
 * announces its end. The user hash also holds a pointer to the session's connections, covered by a
 * hold at registration and a release at removal. Room sends walk lists of these pointers, cached
 * per room and dropped when a session comes or goes. Registration and removal must therefore
 * change the hashes, the cache, the token count and the hold together.
 */
#include "sessions/user_session_pool.h"

#include "engine.h"
#include "remote_control/remote_control_access_keeper.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server_context.h"
#include "sessions/user_session.h"
#include "tcp_connection.h"
#include "tcp_connection_pool.h"
#include "util/random_util.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace {

constexpr int kUserSessionIdSize = 32;

// Removes the entry of the key only while it still holds the session.
template <typename Hash> void removeEntry(Hash &hash, const QByteArray &key, UserSession *session)
{
    // When a newer session was inserted under the same key, the entry holds that one, and the end
    // of the older session must leave it findable.
    const auto it = hash.constFind(key);
    if (it != hash.cend() && it.value() == session)
        hash.erase(it);
}

} // namespace

QByteArray makeUserSessionId()
{
    return generateRandomBytes(kUserSessionIdSize);
}

UserSessionPool::UserSessionPool(ServerContext *server, QObject *parent)
    : QObject(parent)
    , m_server(server)
{
    connect(m_server->tcpConnectionPool(), &TcpConnectionPool::connectionIsAboutToBeDestroyed, this,
            &UserSessionPool::onConnectionIsAboutToBeDestroyed);
}

// Once the links to the connection pool and the sessions are cut, sessions that end here emit
// nothing through this pool. UserSessionPreserver is thus not told to delete the snapshots of
// sessions still alive at this point, and a later start can restore them.
UserSessionPool::~UserSessionPool()
{
    TcpConnectionPool *connections = m_server->tcpConnectionPool();
    disconnect(connections, nullptr, this, nullptr);
    const QList<UserSession *> sessions = m_userSessionsById.values();
    for (UserSession *session : sessions)
        disconnect(session, nullptr, this, nullptr);
    for (const SessionOfUser &entry : std::as_const(m_userSessionsByUserId))
        connections->releaseUserSessionConnections(entry.session->userSessionId());
    m_userSessionsById.clear();
    m_userSessionsByIdHash.clear();
    m_userSessionsByUserId.clear();
    m_userSessionsInOrder.clear();
    m_clientDeviceTokenCount = 0;
    m_roomSessions.clear();
    // While the pool is still whole: a session's connections go with it, and their listeners may
    // ask the pool.
    qDeleteAll(findChildren<UserSession *>(Qt::FindDirectChildrenOnly));
}

UserSession *UserSessionPool::createUserSession(qint64 userId, const QByteArray &userSessionId,
                                                const ClientType &clientType,
                                                const QString &clientDeviceToken,
                                                const QString &voIpDeviceToken,
                                                const QByteArray &pushNotificationEncryptionKey,
                                                bool isClientSignedByProductionCertificate)
{
    auto *session = new UserSession(userId, userSessionId, clientType, clientDeviceToken,
                                    voIpDeviceToken, pushNotificationEncryptionKey,
                                    isClientSignedByProductionCertificate, m_server, this);
    registerUserSession(session);
    return session;
}

void UserSessionPool::registerUserSession(UserSession *userSession)
{
    m_userSessionsById.insert(userSession->userSessionId(), userSession);
    m_userSessionsByIdHash.insert(userSession->userSessionIdHash(), userSession);
    // QMultiHash puts the newest value of a key first, which gives the walk over a user's sessions
    // its order. The hold lasts until the matching release, so the connections pointer can be used
    // for sends without looking up the session id.
    m_userSessionsByUserId.insert(
        userSession->userId(),
        {userSession,
         m_server->tcpConnectionPool()->holdUserSessionConnections(userSession->userSessionId())});
    if (!userSession->clientDeviceToken().isEmpty())
        ++m_clientDeviceTokenCount;
    // The user may be a member of any cached room, so all the lists go; the next send to a room
    // builds its list anew.
    m_roomSessions.clear();

    connect(userSession, &UserSession::isAboutToBeDestroyed, this,
            &UserSessionPool::onUserSessionIsAboutToBeDestroyed);
    connect(userSession, &UserSession::idleStateChanged, this,
            &UserSessionPool::onUserSessionIdleStateChanged);
    connect(userSession, &UserSession::userIntercomSummaryChanged, this,
            &UserSessionPool::onUserSessionUserIntercomSummaryChanged);
    connect(userSession, &UserSession::userSessionSettingsChanged, this,
            &UserSessionPool::userSessionClientSettingsChanged);
    connect(userSession, &UserSession::udpCryptKeyChanged, this,
            &UserSessionPool::userSessionUdpCryptKeyChanged);
    connect(userSession, &UserSession::clientDeviceTokenChanged, this,
            &UserSessionPool::userSessionClientDeviceTokenChanged);
    connect(userSession, &UserSession::voIpDeviceTokenChanged, this,
            &UserSessionPool::userSessionVoIpDeviceTokenChanged);
    connect(userSession, &UserSession::pushNotificationEncryptionKeyChanged, this,
            &UserSessionPool::userSessionPushNotificationEncryptionKeyChanged);

    // The session is in the hashes by now, so listeners can look it up. It joins
    // m_userSessionsInOrder only after the loop, so its own keeper is not told of it.
    emit userSessionCreated(userSession);
    // Then every older session's keeper hears of it, oldest first; a keeper is told directly,
    // which spares each session a connection to the pool.
    for (qsizetype i = 0; i < m_userSessionsInOrder.size(); ++i) {
        UserSession *older = m_userSessionsInOrder.at(i);
        older->remoteControlAccessKeeper()->onUserSessionCreated(userSession,
                                                                 userSession->userId());
    }
    m_userSessionsInOrder.append(userSession);
}

UserSession *UserSessionPool::userSessionById(const QByteArray &userSessionId) const
{
    return m_userSessionsById.value(userSessionId);
}

UserSession *UserSessionPool::userSessionByIdHash(const QByteArray &userSessionIdHash) const
{
    return m_userSessionsByIdHash.value(userSessionIdHash);
}

QList<UserSession *> UserSessionPool::userSessionsByUserId(qint64 userId) const
{
    // A list apart from the hash: the caller may create sessions while walking it, which a visitor
    // running inside the hash walk must not do.
    QList<UserSession *> sessions;
    forEachUserSessionOfUser(userId,
                             [&sessions](UserSession *session) { sessions.append(session); });
    return sessions;
}

// Reuses or refills the room's cache entry. The reference points into m_roomSessions, so it must
// not be used after a session comes or goes or another room is looked up. A new entry has empty
// memberIds, so a room without members matches at once and has no connections. An entry made for
// members 3 and 5 is rebuilt in full when asked for with 3, 5 and 8.
UserSessionPool::RoomSessions &UserSessionPool::roomSessions(qint64 roomId,
                                                             const QList<qint64> &memberIds) const
{
    RoomSessions &room = m_roomSessions[roomId];
    // Lists that share their data compare at once.
    if (room.memberIds == memberIds)
        return room;
    room.memberIds = memberIds;
    room.connections.clear();
    room.fanOut = {};
    for (qint64 userId : memberIds) {
        forEachEntryOfUser(userId, [&room](const SessionOfUser &entry) {
            room.connections.push_back(entry.connections);
        });
    }
    return room;
}

ConnectionFanOut UserSessionPool::roomFanOut(qint64 roomId, const QList<qint64> &memberIds) const
{
    RoomSessions &room = roomSessions(roomId, memberIds);
    // The member check in roomSessions does not notice that a session's newest connection has
    // changed, so the fan-out has a test of its own.
    if (!room.fanOut.isCurrent()) {
        TcpConnectionList connections;
        connections.reserve(qsizetype(room.connections.size()));
        // A session without a connection gives null and is left out, so the reserved size is an
        // upper bound.
        for (const UserSessionConnections *each : room.connections) {
            if (TcpConnection *connection = each->newest())
                connections.append(connection);
        }
        room.fanOut = connections.fanOut();
    }
    return room.fanOut;
}

QList<UserSession *> UserSessionPool::userSessionsByUserIds(const QList<qint64> &userIds) const
{
    QList<UserSession *> result;
    for (qint64 userId : userIds)
        result.append(userSessionsByUserId(userId));
    return result;
}

QList<UserSession *> UserSessionPool::userSessionsByRoomIds(const QList<qint64> &roomIds) const
{
    UserToRoomRelationEngine *relations = m_server->engine()->userToRoomRelationEngine();
    QList<UserSession *> result;
    // A room's members are distinct and a session has one user: one room repeats no session.
    const bool mayRepeat = roomIds.size() > 1;
    QSet<UserSession *> added;
    for (qint64 roomId : roomIds) {
        for (qint64 userId : relations->userIdsByRoomId(roomId)) {
            // When rooms 1 and 2 both have user 7, room 1 adds the sessions of 7 and room 2 finds
            // them in the set, so each session keeps the place of its first occurrence.
            forEachUserSessionOfUser(userId, [&](UserSession *session) {
                if (!mayRepeat)
                    result.append(session);
                else if (!added.contains(session)) {
                    added.insert(session);
                    result.append(session);
                }
            });
        }
    }
    return result;
}

QList<UserSession *> UserSessionPool::allUserSessions() const
{
    return m_userSessionsById.values();
}

int UserSessionPool::userSessionCount() const
{
    return int(m_userSessionsById.size());
}

FlatSet<qint64> UserSessionPool::userIds() const
{
    QList<qint64> userIds;
    userIds.reserve(m_userSessionsByUserId.size());
    // A key comes up once per entry: a user with three sessions is appended three times before the
    // list goes into the FlatSet. size() counts entries too, so the reserve fits.
    for (auto it = m_userSessionsByUserId.keyBegin(); it != m_userSessionsByUserId.keyEnd(); ++it)
        userIds.append(*it);
    return FlatSet<qint64>(std::move(userIds));
}

void UserSessionPool::onUserSessionIsAboutToBeDestroyed(UserSession *userSession)
{
    emit userSessionIsAboutToBeDestroyed(userSession);
    // Its keeper ends its grants after the pool's listeners have heard of the end.
    if (m_userSessionsInOrder.removeOne(userSession))
        userSession->remoteControlAccessKeeper()->revokeAll();
    removeEntry(m_userSessionsById, userSession->userSessionId(), userSession);
    removeEntry(m_userSessionsByIdHash, userSession->userSessionIdHash(), userSession);
    const auto range = m_userSessionsByUserId.equal_range(userSession->userId());
    const auto found = std::find_if(range.first, range.second, [userSession](const auto &entry) {
        return entry.session == userSession;
    });
    // Without a user entry there is no hold and no counted token left to give back, so a second
    // call for the same session stops here.
    if (found == range.second)
        return;
    m_userSessionsByUserId.erase(found);
    if (!userSession->clientDeviceToken().isEmpty())
        --m_clientDeviceTokenCount;
    m_roomSessions.clear();
    // Comes last, because the user entry and the cached room lists pointed to these connections
    // until just now.
    m_server->tcpConnectionPool()->releaseUserSessionConnections(userSession->userSessionId());
}

void UserSessionPool::onUserSessionIdleStateChanged()
{
    if (auto *session = qobject_cast<UserSession *>(sender()))
        emit userSessionIdleStateChanged(session);
}

void UserSessionPool::onUserSessionUserIntercomSummaryChanged()
{
    if (auto *session = qobject_cast<UserSession *>(sender()))
        emit userSessionUserIntercomSummaryChanged(session);
}

void UserSessionPool::onConnectionIsAboutToBeDestroyed(TcpConnection *connection)
{
    // The check relies on the connection still being listed under its session. With two listed,
    // the session goes on with the other one and no signal is sent; with this one alone, it was
    // the last.
    const TcpConnectionList connections =
        m_server->tcpConnectionPool()->tcpConnectionsByUserSessionId(connection->userSessionId());
    if (connections.size() != 1 || connections.constFirst() != connection)
        return;
    UserSession *session = userSessionById(connection->userSessionId());
    if (session == nullptr)
        return;
    // Listeners must leave the session alive, since its own handler is called right after them.
    emit lastConnectionForUserSessionIsAboutToBeDestroyed(session);
    session->onLastTcpConnectionForThisSessionIsAboutToBeDestroyed();
}

#pragma once

#include "tcp_connection_list.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class ServerContext;
class UserSession;

// The connections that speak for sessions, users and rooms: a session speaks through its most
// recently bound connection only, and every list holds a connection at most once. Connections
// not bound to a session are never found. Made on the spot; main thread only.
class TcpConnectionFinder
{
public:
    explicit TcpConnectionFinder(ServerContext *server);

    // At most one connection: the session's newest.
    TcpConnectionList byUserSessionId(const QByteArray &userSessionId) const;
    TcpConnectionList all() const;
    TcpConnectionList byUserId(qint64 userId) const;
    // In the order of the ids.
    TcpConnectionList byUserIds(const QList<qint64> &userIds) const;
    TcpConnectionList byRoomId(qint64 roomId) const;
    // Not a lookup but byRoomId(roomId).sendToClients(message), the room's walk kept for its
    // next messages.
    void sendToRoom(qint64 roomId, NetworkMessagePointer message) const;
    // Everybody who shares a room with the user, the user included.
    TcpConnectionList byUsersWithMutualRooms(qint64 userId) const;
    // Those who share a room with the user and all administrators.
    TcpConnectionList byUsersRelatedTo(qint64 userId) const;

private:
    QList<qint64> memberIdsOfRoom(qint64 roomId) const;
    TcpConnectionList byUserSessions(const QList<UserSession *> &userSessions) const;
    TcpConnectionList byDistinctUserIds(const QList<qint64> &userIds) const;

    ServerContext *m_server;
};

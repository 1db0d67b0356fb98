#pragma once

#include "records/flat_set.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QtGlobal>

class ServerContext;

// Which users may control the screen one session shares, room by room. Tells the users
// concerned of every grant and withdrawal. The session pool tells it when the session goes, so
// that everything is withdrawn, and of every other new session, so that the new session's user
// hears of his grants again. One per session, main thread only.
class RemoteControlAccessKeeper : public QObject
{
    Q_OBJECT

public:
    // The grants are given in the name of the owning session's user.
    RemoteControlAccessKeeper(ServerContext *server, qint64 allowerUserId);

    // An empty set withdraws the room's grant.
    void setRemoteControlEnabled(qint64 roomId, const FlatSet<qint64> &userIds);
    void onScreenSharingFinished(qint64 roomId);
    bool isRemoteInputAllowed(qint64 userId, qint64 roomId) const;

    // Another session, of the user, was made: after the code that made it is done, and only
    // while that session still exists, the user is told of the grants that name him.
    void onUserSessionCreated(const QObject *userSession, qint64 userId);
    // The owning session goes: every grant is withdrawn.
    void revokeAll();

private:
    void sendToUsers(qint64 roomId, const FlatSet<qint64> &enabledUserIds,
                     const QList<qint64> &receiverUserIds) const;

    ServerContext *m_server;
    qint64 m_allowerUserId;
    // No entry holds an empty set.
    QMap<qint64, FlatSet<qint64>> m_enabledUserIdsByRoomId;
};

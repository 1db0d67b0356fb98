#pragma once

#include "connection_fan_out.h"
#include "enums/client_type.h"
#include "records/flat_set.h"
#include "user_session_connections.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <vector>

class ServerContext;
class TcpConnection;
class UserSession;

// Every live session: creates them, finds them by id, id hash and user, relays their change
// signals, and tells when a connection that goes was its session's last one. Main thread only.
class UserSessionPool : public QObject
{
    Q_OBJECT

public:
    // Follows the server's connection pool from here on.
    UserSessionPool(ServerContext *server, QObject *parent);
    // Sessions still alive end here, after the pool has forgotten them.
    ~UserSessionPool() override;

    // The session is the pool's child; its first UDP key follows in the next event-loop turn.
    UserSession *createUserSession(qint64 userId, const QByteArray &userSessionId,
                                   const ClientType &clientType, const QString &clientDeviceToken,
                                   const QString &voIpDeviceToken,
                                   const QByteArray &pushNotificationEncryptionKey,
                                   bool isClientSignedByProductionCertificate);

    UserSession *userSessionById(const QByteArray &userSessionId) const;
    UserSession *userSessionByIdHash(const QByteArray &userSessionIdHash) const;
    // The most recently registered first.
    QList<UserSession *> userSessionsByUserId(qint64 userId) const;
    // Calls visit(UserSession *) for each of those sessions, in the same order, making no list.
    template <typename Visit> void forEachUserSessionOfUser(qint64 userId, Visit &&visit) const
    {
        forEachEntryOfUser(userId, [&visit](const SessionOfUser &entry) { visit(entry.session); });
    }
    // Calls visit(TcpConnection *) with the newest connection of each of those sessions that has
    // one, in the same order; no session id is looked up.
    template <typename Visit>
    void forEachNewestTcpConnectionOfUser(qint64 userId, Visit &&visit) const
    {
        forEachEntryOfUser(userId, [&visit](const SessionOfUser &entry) {
            if (TcpConnection *connection = entry.connections->newest())
                visit(connection);
        });
    }
    // The same for the members of a room, given as the room's member ids in ascending order.
    // The sessions found are kept for the room while its members are the same and no session
    // comes or goes, so that a room's next message looks up no user. visit creates and ends no
    // session.
    template <typename Visit>
    void forEachNewestTcpConnectionInRoom(qint64 roomId, const QList<qint64> &memberIds,
                                          Visit &&visit) const
    {
        for (const UserSessionConnections *connections :
             roomSessionConnections(roomId, memberIds)) {
            if (TcpConnection *connection = connections->newest())
                visit(connection);
        }
    }
    // Where byRoomId's list would send: the same walk, kept for the room's next messages while
    // it is current and the members and sessions stay as they are.
    ConnectionFanOut roomFanOut(qint64 roomId, const QList<qint64> &memberIds) const;
    // Each user's sessions in the order of the ids; an id given twice gives its sessions twice.
    QList<UserSession *> userSessionsByUserIds(const QList<qint64> &userIds) const;
    // The sessions of the rooms' members, room after room, each once.
    QList<UserSession *> userSessionsByRoomIds(const QList<qint64> &roomIds) const;
    QList<UserSession *> allUserSessions() const;
    int userSessionCount() const;
    // The users that have a session.
    FlatSet<qint64> userIds() const;
    // Whether any session has a client device token, without which no push notice goes to it.
    bool hasUserSessionWithClientDeviceToken() const { return m_clientDeviceTokenCount > 0; }

signals:
    void userSessionCreated(UserSession *userSession);
    // The session can still be found while this is emitted.
    void userSessionIsAboutToBeDestroyed(UserSession *userSession);
    void userSessionIdleStateChanged(UserSession *userSession);
    void userSessionUserIntercomSummaryChanged(UserSession *userSession);
    void userSessionClientSettingsChanged(UserSession *userSession);
    void userSessionUdpCryptKeyChanged(UserSession *userSession);
    void userSessionClientDeviceTokenChanged(UserSession *userSession);
    void userSessionVoIpDeviceTokenChanged(UserSession *userSession);
    void userSessionPushNotificationEncryptionKeyChanged(UserSession *userSession);
    void lastConnectionForUserSessionIsAboutToBeDestroyed(UserSession *userSession);

public slots:
    void onUserSessionIsAboutToBeDestroyed(UserSession *userSession);
    // The session is the sender.
    void onUserSessionIdleStateChanged();
    void onUserSessionUserIntercomSummaryChanged();
    void onConnectionIsAboutToBeDestroyed(TcpConnection *connection);

private:
    // A session beside its connections, which the connection pool keeps for it while it is here.
    struct SessionOfUser {
        UserSession *session = nullptr;
        const UserSessionConnections *connections = nullptr;
    };

    // A room's members and the connections of their sessions, user after user as
    // forEachUserSessionOfUser gives them.
    struct RoomSessions {
        QList<qint64> memberIds;
        std::vector<const UserSessionConnections *> connections;
        // Of the newest connections of those.
        ConnectionFanOut fanOut;
    };

    // Calls visit(const SessionOfUser &) for each session of the user, the newest first.
    template <typename Visit> void forEachEntryOfUser(qint64 userId, Visit &&visit) const
    {
        const auto range = m_userSessionsByUserId.equal_range(userId);
        for (auto it = range.first; it != range.second; ++it)
            visit(it.value());
    }
    void registerUserSession(UserSession *userSession);
    RoomSessions &roomSessions(qint64 roomId, const QList<qint64> &memberIds) const;
    const std::vector<const UserSessionConnections *> &
    roomSessionConnections(qint64 roomId, const QList<qint64> &memberIds) const
    {
        return roomSessions(roomId, memberIds).connections;
    }

    ServerContext *m_server;
    QHash<QByteArray, UserSession *> m_userSessionsById;
    QHash<QByteArray, UserSession *> m_userSessionsByIdHash;
    QMultiHash<qint64, SessionOfUser> m_userSessionsByUserId;
    // In the order they were registered; their keepers are told of new sessions in that order.
    QList<UserSession *> m_userSessionsInOrder;
    // Valid while the sessions stay as they are: emptied when one comes or goes.
    mutable QHash<qint64, RoomSessions> m_roomSessions;
    // Of the sessions in m_userSessionsByUserId; a session's token is given at its creation.
    int m_clientDeviceTokenCount = 0;
};

// The id of a new session: 32 bytes from the system's secure random source.
QByteArray makeUserSessionId();

#pragma once

#include "enums/presence_status.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QtGlobal>

class ServerContext;
class TcpConnection;
class UserSession;

// Decides the presence status others see for each user from the user's sessions, idle flags,
// connections, chosen status and intercom activity; keeps the last decision and tells the
// related users of every change. Nothing of it is stored. Main thread only.
class PresenceStatusManager : public QObject
{
    Q_OBJECT

public:
    PresenceStatusManager(ServerContext *server, QObject *parent);

    // The cached status; the first query for a user computes and caches it without an event.
    PresenceStatus finalPresenceStatus(qint64 userId);
    // Kept for the life of the process, also while the user has no session.
    void setPresenceStatus(qint64 userId, PresenceStatus status);

public slots:
    void onUserSessionIdSet(TcpConnection *connection);
    void scheduleRefresh(UserSession *userSession);
    void scheduleRefreshByUserId(qint64 userId);
    // Sends the new status to the related users only when it differs from the cached one.
    void refreshFinalPresenceStatus(qint64 userId);

private:
    // The refreshes asked for since the last run, in their order; their events leave together.
    void runScheduledRefreshes();
    PresenceStatus computeFinalPresenceStatus(qint64 userId) const;
    bool isEveryUserSessionIsIdleOrNoConnections(const QList<UserSession *> &userSessions) const;

    ServerContext *m_server;
    QHash<qint64, PresenceStatus> m_manualPresenceStatuses;
    QHash<qint64, PresenceStatus> m_finalPresenceStatuses;
    QList<qint64> m_scheduledRefreshes;
};

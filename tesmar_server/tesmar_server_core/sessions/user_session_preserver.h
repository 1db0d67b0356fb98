#pragma once

#include "sessions/user_session_snapshot.h"

#include <QObject>

class GreenTimer;
class ServerContext;
class UserSession;

// Keeps a snapshot of each mobile session with a device token and of each web session in the
// store, refreshes them all every minute and, on the first event-loop turn, recreates the
// sessions whose snapshots have not expired. Main thread only.
class UserSessionPreserver : public QObject
{
    Q_OBJECT

public:
    UserSessionPreserver(ServerContext *server, QObject *parent);

    static bool isSnapshotEligible(const UserSession *session);
    static UserSessionSnapshot makeUserSessionSnapshot(const UserSession *session);
    bool isUserSessionSnapshotExpired(const UserSessionSnapshot &snapshot) const;

public slots:
    void saveUserSessionSnapshot(UserSession *session);
    void deleteUserSessionSnapshot(UserSession *session);
    void saveAllUserSessionSnapshots();
    void restoreUserSessionsFromSnapshots();

private:
    ServerContext *m_server;
    GreenTimer *m_timer = nullptr;
};

#pragma once

#include <QObject>

class EngineEvent;
class ServerContext;

// Clears every user's forced password change when the basic canChangePassword becomes Denied,
// since nobody could carry it out. Main thread only.
class CanUsersChangePasswordChangeWatcher : public QObject
{
    Q_OBJECT

public:
    CanUsersChangePasswordChangeWatcher(ServerContext *server, QObject *parent);

public slots:
    void onEngineEvent(const EngineEvent &engineEvent);

private:
    ServerContext *m_server;
};

#pragma once

#include <QObject>

class EngineEvent;
class ServerContext;

// Cuts the intercom summaries of the sessions a membership, room, user or basic room permission
// change concerns to what the permissions still grant, so that nobody keeps listening or
// talking where they no longer may. Main thread only.
class UsersIntercomPermissionsChangeWatcher : public QObject
{
    Q_OBJECT

public:
    UsersIntercomPermissionsChangeWatcher(ServerContext *server, QObject *parent);

public slots:
    void onEngineEvent(const EngineEvent &engineEvent);

private:
    ServerContext *m_server;
};

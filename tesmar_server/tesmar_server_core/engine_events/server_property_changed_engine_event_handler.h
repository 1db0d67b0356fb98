#pragma once

#include <QObject>

class ServerContext;
class ServerPropertyChangedEngineEvent;

namespace client_server_protocol {
class NetworkMessage;
}

// Announces a changed server property: basic permissions to every logged-in connection, option
// records to the administrators' connections, their passwords left empty. Main thread only.
class ServerPropertyChangedEngineEventHandler : public QObject
{
public:
    ServerPropertyChangedEngineEventHandler(ServerContext *server, QObject *parent);

    void handle(const ServerPropertyChangedEngineEvent &event);
    // To the newest connection of every session of every administrator, whatever the status.
    void sendToAdmins(const client_server_protocol::NetworkMessage &message);

private:
    ServerContext *m_server;
};

#pragma once

#include "wire/network_message_pointer.h"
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
    void sendToAdmins(NetworkMessagePointer message);

private:
    ServerContext *m_server;
};

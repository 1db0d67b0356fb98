#pragma once

#include "wire/network_message_pointer.h"
#include <QObject>

class EngineEventHandler;
class ServerPropertyChangedEngineEvent;
class TesmarServer;

namespace client_server_protocol {
class NetworkMessage;
}

// Announces a changed server property: basic permissions to every logged-in connection, option
// records to the administrators' connections, their passwords left empty. Main thread only.
class ServerPropertyChangedEngineEventHandler : public QObject
{
public:
    ServerPropertyChangedEngineEventHandler(TesmarServer *server, EngineEventHandler *parent);

    void handle(const ServerPropertyChangedEngineEvent &event);
    // To the newest connection of every session of every administrator, whatever the status.
    void sendToAdmins(NetworkMessagePointer message);

private:
    TesmarServer *m_server;
};

#pragma once

#include "connection_fan_out.h"
#include "wire/network_message_pointer.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class TcpConnection;

// Connections as senders pass them around; null entries and duplicates are dealt with.
class TcpConnectionList : public QList<TcpConnection *>
{
public:
    using QList<TcpConnection *>::QList;
    TcpConnectionList(const QList<TcpConnection *> &connections);

    // The connections whose client protocol version lies in [min, max], each once, in order;
    // null entries and duplicates are logged and left out.
    TcpConnectionList allByClientProtocolVersionRange(qint16 min, qint16 max) const;
    // Removes the connections of the session and the null entries.
    void removeAllByUserSessionId(const QByteArray &userSessionId);
    // Sends to every connection that has completed the handshake, each once; they all share
    // the one message.
    void sendToClients(NetworkMessagePointer message) const;
    // Where sendToClients sends, to be kept while it is current.
    ConnectionFanOut fanOut() const;
    // A message made for the call; a message known only by its base is sent as a pointer.
    template <client_server_protocol::ConcreteNetworkMessage Message>
    void sendToClients(Message &&message) const
    {
        sendToClients(
            client_server_protocol::makeNetworkMessagePointer(std::forward<Message>(message)));
    }

private:
    // Calls visit(TcpConnection *) for each connection whose client protocol version lies in
    // [min, max], each once, in order; null entries and duplicates are logged and left out.
    // Visit must not walk connection lists itself.
    template <typename Visit>
    void forEachInVersionRange(qint16 min, qint16 max, Visit &&visit) const;
};

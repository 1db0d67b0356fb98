#pragma once

#include "network_message.h"

#include <QString>

#include <memory>
#include <typeinfo>

namespace client_server_protocol_test {

// Why a message does not survive encoding, decoding and encoding again, and cloning, with its
// class, kind and bytes; empty when it does. Messages that are never decoded pass
// decodable = false.
inline QString roundTripMismatch(const client_server_protocol::NetworkMessage &message,
                                 bool decodable = true)
{
    using client_server_protocol::NetworkMessage;
    const QString name = message.type().name();
    const QByteArray bytes = message.toByteArray(false);

    std::unique_ptr<NetworkMessage> clone(message.clone());
    if (!clone) {
        return name + ": no clone";
    }
    if (typeid(*clone) != typeid(message) || clone->type() != message.type() ||
        clone->isNull() != message.isNull() || clone->isRequest() != message.isRequest() ||
        clone->isResponse() != message.isResponse()) {
        return name + ": the clone differs in class or kind";
    }
    if (clone->toByteArray(false) != bytes || clone->toString() != message.toString()) {
        return name + ": the clone differs in bytes or debug text";
    }
    if (!decodable) {
        return QString();
    }
    for (const bool compression : {false, true}) {
        std::unique_ptr<NetworkMessage> decoded(
            NetworkMessage::createFromByteArray(message.toByteArray(compression)));
        if (!decoded) {
            return name + ": not decoded";
        }
        if (typeid(*decoded) != typeid(message) || decoded->type() != message.type() ||
            decoded->isNull() || decoded->isRequest() != message.isRequest() ||
            decoded->isResponse() != message.isResponse()) {
            return name + ": decoded as another class or kind";
        }
        if (decoded->toByteArray(false) != bytes) {
            return name + ": decoded message encodes to other bytes";
        }
    }
    return QString();
}

} // namespace client_server_protocol_test

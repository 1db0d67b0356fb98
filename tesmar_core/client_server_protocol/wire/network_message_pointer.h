#pragma once

#include "wire/network_message.h"
#include "wire/response.h"

#include <concepts>
#include <memory>
#include <type_traits>

namespace client_server_protocol {

// A message on its way between a handler, a connection and its socket worker: shared by all
// who send or hold it, never changed once made, freed with its last holder (also when a
// queued call is never delivered).
using NetworkMessagePointer = std::shared_ptr<const NetworkMessage>;
using ResponsePointer = std::shared_ptr<const Response>;

// A message class known by its own type, not only by its base.
template <class Message>
concept ConcreteNetworkMessage = std::derived_from<std::decay_t<Message>, NetworkMessage> &&
    !std::is_abstract_v<std::decay_t<Message>>;

template <ConcreteNetworkMessage Message>
NetworkMessagePointer makeNetworkMessagePointer(Message &&message)
{
    return std::make_shared<const std::decay_t<Message>>(std::forward<Message>(message));
}

} // namespace client_server_protocol

using client_server_protocol::NetworkMessagePointer;
using client_server_protocol::ResponsePointer;

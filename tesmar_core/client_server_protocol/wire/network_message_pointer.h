#pragma once

#include "wire/network_message.h"
#include "wire/response.h"

#include <memory>

namespace client_server_protocol {

// A message on its way between a handler, a connection and its socket worker: shared by all
// who send or hold it, never changed once made, freed with its last holder (also when a
// queued call is never delivered).
using NetworkMessagePointer = std::shared_ptr<const NetworkMessage>;
using ResponsePointer = std::shared_ptr<const Response>;

} // namespace client_server_protocol

using client_server_protocol::NetworkMessagePointer;
using client_server_protocol::ResponsePointer;

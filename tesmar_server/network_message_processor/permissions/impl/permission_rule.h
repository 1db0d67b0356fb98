#pragma once

#include "permission.h"

#include <functional>

namespace client_server_protocol {
class NetworkMessage;
}

namespace network_message_processor_impl {

class PermissionChecker;

// Whether the checker's user may send the message: the rule of one message type, which its
// handler entry carries (dispatch/impl/request_handler_registry.h).
using PermissionRule = std::function<Permission(
    const PermissionChecker &checker, const client_server_protocol::NetworkMessage &message)>;

// The rule over a message of the class Message: a rule over any message as it is, one over the
// class's own fields after the cast (a message of another class is unexpected). Defined in
// permissions/impl/permission_rules.h, which every list of handler entries includes.
template <class Message, class Rule> PermissionRule permissionRule(Rule rule);

} // namespace network_message_processor_impl

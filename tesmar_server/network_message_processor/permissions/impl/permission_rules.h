#pragma once

#include "permission.h"
#include "permissions/impl/permission_checker.h"
#include "wire/network_message.h"

#include <functional>
#include <type_traits>

namespace network_message_processor_impl {

// Whether the checker's user may send the message: the rule of one message type, which its
// handler entry carries (dispatch/impl/request_handler_registry.h).
using PermissionRule = std::function<Permission(
    const PermissionChecker &checker, const client_server_protocol::NetworkMessage &message)>;

// The rules that types of several groups share.
Permission alwaysGranted(const PermissionChecker &checker,
                         const client_server_protocol::NetworkMessage &message);
// AdminActionPermissionWatcher for the requester.
Permission adminOnly(const PermissionChecker &checker,
                     const client_server_protocol::NetworkMessage &message);

// The decision of one watcher over the one target that the getter reads from the message.
template <class Watcher, class Message, class Target>
auto watchTarget(Target (Message::*getter)() const)
{
    return [getter](const PermissionChecker &checker, const Message &message) {
        return checker.watch<Watcher>((message.*getter)());
    };
}

// The rule over a message of the class Message: a rule over any message as it is, one over the
// class's own fields after the cast (a message of another class is unexpected).
template <class Message, class Rule> PermissionRule permissionRule(Rule rule)
{
    if constexpr (std::is_invocable_r_v<Permission, Rule, const PermissionChecker &,
                                        const client_server_protocol::NetworkMessage &>) {
        return rule;
    } else {
        return [rule](const PermissionChecker &checker,
                      const client_server_protocol::NetworkMessage &message) {
            const auto *typed = dynamic_cast<const Message *>(&message);
            if (typed == nullptr)
                return PermissionChecker::unexpected(message);
            return Permission(rule(checker, *typed));
        };
    }
}

} // namespace network_message_processor_impl

#include "permissions/impl/permission_rules.h"

#include "rooms/admin_action_permission_watcher.h"

using client_server_protocol::NetworkMessage;

namespace network_message_processor_impl {

Permission alwaysGranted(const PermissionChecker &, const NetworkMessage &)
{
    return Permission(true, QString());
}

Permission adminOnly(const PermissionChecker &checker, const NetworkMessage &)
{
    return checker.watch<AdminActionPermissionWatcher>();
}

} // namespace network_message_processor_impl

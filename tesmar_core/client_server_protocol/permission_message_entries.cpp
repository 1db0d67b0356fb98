#include "basic_global_permissions_request.h"
#include "basic_private_room_permissions_request.h"
#include "basic_public_room_permissions_request.h"
#include "network_message_registry.h"
#include "set_basic_global_permissions_request.h"
#include "set_basic_private_room_permissions_request.h"
#include "set_basic_public_room_permissions_request.h"

namespace client_server_protocol::network_message_registry_impl {

// Reading and replacing the basic permission sets.
QList<NetworkMessageRegistry::Entry> permissionMessageEntries()
{
    using Registry = NetworkMessageRegistry;
    using Type = NetworkMessageType;
    return {
        Registry::message<BasicGlobalPermissionsRequest>(),
        Registry::message<SetBasicGlobalPermissionsRequest>(),
        Registry::errorResponse<SetBasicGlobalPermissionsResponse>(
            Type::SetBasicGlobalPermissionsRequest),
        Registry::message<BasicPublicRoomPermissionsRequest>(),
        Registry::message<SetBasicPublicRoomPermissionsRequest>(),
        Registry::errorResponse<SetBasicPublicRoomPermissionsResponse>(
            Type::SetBasicPublicRoomPermissionsRequest),
        Registry::message<BasicPrivateRoomPermissionsRequest>(),
        Registry::message<SetBasicPrivateRoomPermissionsRequest>(),
        Registry::errorResponse<SetBasicPrivateRoomPermissionsResponse>(
            Type::SetBasicPrivateRoomPermissionsRequest),
    };
}

} // namespace client_server_protocol::network_message_registry_impl

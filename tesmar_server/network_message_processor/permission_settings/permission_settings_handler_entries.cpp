/*
 * Pairs the permission-editing requests with their handlers for the request registry. The basic
 * sets, which are the server-wide defaults, have both a read and a write request, for global,
 * public room and private room permissions. The room-specific and personal sets have only write
 * requests in this list.
 */
#include "dispatch/impl/request_handler_registry.h"
#include "permission_settings/impl/basic_permissions_request_handler.h"
#include "permission_settings/impl/set_personal_global_permissions_request_handler.h"
#include "permission_settings/impl/set_personal_room_permissions_request_handler.h"
#include "permission_settings/impl/set_specific_room_permissions_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Basic, room-specific and personal permissions.
QList<RequestHandlerEntry> permissionSettingsHandlerEntries()
{
    using E = RequestHandlerEntry;
    // No entry passes a rule of its own, so reads and writes alike fall under the default of
    // session(). A new request type needs its own line here, with the request and handler types
    // matching.
    return {
        E::session<BasicGlobalPermissionsRequest, BasicGlobalPermissionsRequestHandler>(),
        E::session<SetBasicGlobalPermissionsRequest, SetBasicGlobalPermissionsRequestHandler>(),
        E::session<BasicPublicRoomPermissionsRequest, BasicPublicRoomPermissionsRequestHandler>(),
        E::session<SetBasicPublicRoomPermissionsRequest,
                   SetBasicPublicRoomPermissionsRequestHandler>(),
        E::session<BasicPrivateRoomPermissionsRequest, BasicPrivateRoomPermissionsRequestHandler>(),
        E::session<SetBasicPrivateRoomPermissionsRequest,
                   SetBasicPrivateRoomPermissionsRequestHandler>(),
        E::session<SetSpecificRoomPermissionsRequest, SetSpecificRoomPermissionsRequestHandler>(),
        E::session<SetPersonalGlobalPermissionsRequest,
                   SetPersonalGlobalPermissionsRequestHandler>(),
        E::session<SetPersonalRoomPermissionsRequest, SetPersonalRoomPermissionsRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

#include "dispatch/impl/request_handler_registry.h"
#include "permissions/impl/basic_permissions_request_handler.h"
#include "permissions/impl/set_personal_global_permissions_request_handler.h"
#include "permissions/impl/set_personal_room_permissions_request_handler.h"
#include "permissions/impl/set_specific_room_permissions_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Basic, room-specific and personal permissions.
QList<RequestHandlerEntry> permissionHandlerEntries()
{
    return {
        RequestHandlerEntry::session<BasicGlobalPermissionsRequest,
                                     BasicGlobalPermissionsRequestHandler>(),
        RequestHandlerEntry::session<SetBasicGlobalPermissionsRequest,
                                     SetBasicGlobalPermissionsRequestHandler>(),
        RequestHandlerEntry::session<BasicPublicRoomPermissionsRequest,
                                     BasicPublicRoomPermissionsRequestHandler>(),
        RequestHandlerEntry::session<SetBasicPublicRoomPermissionsRequest,
                                     SetBasicPublicRoomPermissionsRequestHandler>(),
        RequestHandlerEntry::session<BasicPrivateRoomPermissionsRequest,
                                     BasicPrivateRoomPermissionsRequestHandler>(),
        RequestHandlerEntry::session<SetBasicPrivateRoomPermissionsRequest,
                                     SetBasicPrivateRoomPermissionsRequestHandler>(),
        RequestHandlerEntry::session<SetSpecificRoomPermissionsRequest,
                                     SetSpecificRoomPermissionsRequestHandler>(),
        RequestHandlerEntry::session<SetPersonalGlobalPermissionsRequest,
                                     SetPersonalGlobalPermissionsRequestHandler>(),
        RequestHandlerEntry::session<SetPersonalRoomPermissionsRequest,
                                     SetPersonalRoomPermissionsRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

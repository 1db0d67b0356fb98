#include "dispatch/impl/request_handler_registry.h"
#include "permissions/impl/basic_permissions_request_handler.h"
#include "permissions/impl/set_personal_global_permissions_request_handler.h"
#include "permissions/impl/set_personal_room_permissions_request_handler.h"
#include "permissions/impl/set_specific_room_permissions_request_handler.h"
#include "rooms/moderate_public_room_permission_watcher.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Basic, room-specific and personal permissions.
QList<RequestHandlerEntry> permissionHandlerEntries()
{
    using Moderate = ModeratePublicRoomPermissionWatcher;
    return {
        RequestHandlerEntry::session<BasicGlobalPermissionsRequest,
                                     BasicGlobalPermissionsRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<SetBasicGlobalPermissionsRequest,
                                     SetBasicGlobalPermissionsRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<BasicPublicRoomPermissionsRequest,
                                     BasicPublicRoomPermissionsRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<SetBasicPublicRoomPermissionsRequest,
                                     SetBasicPublicRoomPermissionsRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<BasicPrivateRoomPermissionsRequest,
                                     BasicPrivateRoomPermissionsRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<SetBasicPrivateRoomPermissionsRequest,
                                     SetBasicPrivateRoomPermissionsRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<SetSpecificRoomPermissionsRequest,
                                     SetSpecificRoomPermissionsRequestHandler>(
            watchTarget<Moderate>(&SetSpecificRoomPermissionsRequest::roomId)),
        RequestHandlerEntry::session<SetPersonalGlobalPermissionsRequest,
                                     SetPersonalGlobalPermissionsRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<
            SetPersonalRoomPermissionsRequest,
            SetPersonalRoomPermissionsRequestHandler>( // The request's m_userId is not a target.
            watchTarget<Moderate>(&SetPersonalRoomPermissionsRequest::roomId)),
    };
}

} // namespace network_message_processor_impl

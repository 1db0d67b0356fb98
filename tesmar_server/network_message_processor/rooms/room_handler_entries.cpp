#include "dispatch/impl/request_handler_registry.h"
#include "rooms/impl/clone_public_room_request_handler.h"
#include "rooms/impl/create_private_room_request_handler.h"
#include "rooms/impl/create_public_room_request_handler.h"
#include "rooms/impl/delete_room_request_handler.h"
#include "rooms/impl/rename_public_room_request_handler.h"
#include "rooms/impl/rooms_by_room_ids_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Creating, cloning, renaming, reading and deleting rooms.
QList<RequestHandlerEntry> roomHandlerEntries()
{
    return {
        RequestHandlerEntry::session<CreatePrivateRoomRequest, CreatePrivateRoomRequestHandler>(),
        RequestHandlerEntry::session<CreatePublicRoomRequest, CreatePublicRoomRequestHandler>(),
        RequestHandlerEntry::session<RenamePublicRoomRequest, RenamePublicRoomRequestHandler>(),
        RequestHandlerEntry::session<DeleteRoomRequest, DeleteRoomRequestHandler>(),
        RequestHandlerEntry::session<ClonePublicRoomRequest, ClonePublicRoomRequestHandler>(),
        RequestHandlerEntry::session<RoomsByRoomIdsRequest, RoomsByRoomIdsRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

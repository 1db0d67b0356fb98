#include "dispatch/impl/request_handler_registry.h"
#include "rooms/impl/add_user_to_public_room_request_handler.h"
#include "rooms/impl/add_user_to_public_rooms_request_handler.h"
#include "rooms/impl/clone_public_room_request_handler.h"
#include "rooms/impl/create_private_room_request_handler.h"
#include "rooms/impl/create_public_room_request_handler.h"
#include "rooms/impl/delete_room_request_handler.h"
#include "rooms/impl/membership_flag_request_handler.h"
#include "rooms/impl/remove_user_from_public_room_request_handler.h"
#include "rooms/impl/rename_public_room_request_handler.h"
#include "rooms/impl/room_setting_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Creating, cloning, renaming, reading and deleting rooms; adding and removing members, the
// flags of a membership and the membership settings of a room.
QList<RequestHandlerEntry> roomHandlerEntries()
{
    return {
        RequestHandlerEntry::session<CreatePrivateRoomRequest, CreatePrivateRoomRequestHandler>(),
        RequestHandlerEntry::session<CreatePublicRoomRequest, CreatePublicRoomRequestHandler>(),
        RequestHandlerEntry::session<RenamePublicRoomRequest, RenamePublicRoomRequestHandler>(),
        RequestHandlerEntry::session<DeleteRoomRequest, DeleteRoomRequestHandler>(),
        RequestHandlerEntry::session<ClonePublicRoomRequest, ClonePublicRoomRequestHandler>(),
        RequestHandlerEntry::session<AddUserToPublicRoomRequest,
                                     AddUserToPublicRoomRequestHandler>(),
        RequestHandlerEntry::session<AddUserToPublicRoomsRequest,
                                     AddUserToPublicRoomsRequestHandler>(),
        RequestHandlerEntry::session<RemoveUserFromPublicRoomRequest,
                                     RemoveUserFromPublicRoomRequestHandler>(),
        RequestHandlerEntry::session<SetPublicRoomModeratorRequest,
                                     SetPublicRoomModeratorRequestHandler>(),
        RequestHandlerEntry::session<SetRoomArchivedRequest, SetRoomArchivedRequestHandler>(),
        RequestHandlerEntry::session<SetRoomPinnedRequest, SetRoomPinnedRequestHandler>(),
        RequestHandlerEntry::session<SetRoomNotificationsMutedRequest,
                                     SetRoomNotificationsMutedRequestHandler>(),
        RequestHandlerEntry::session<SetCanUsersSelfRemoveFromRoomRequest,
                                     SetCanUsersSelfRemoveFromRoomRequestHandler>(),
        RequestHandlerEntry::session<SetCanUsersSelfAddToRoomRequest,
                                     SetCanUsersSelfAddToRoomRequestHandler>(),
        RequestHandlerEntry::session<SetAutoAddNewUsersToRoomRequest,
                                     SetAutoAddNewUsersToRoomRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

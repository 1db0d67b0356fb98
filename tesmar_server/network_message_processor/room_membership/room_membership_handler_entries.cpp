#include "dispatch/impl/request_handler_registry.h"
#include "room_membership/impl/add_user_to_public_room_request_handler.h"
#include "room_membership/impl/add_user_to_public_rooms_request_handler.h"
#include "room_membership/impl/membership_flag_request_handler.h"
#include "room_membership/impl/remove_user_from_public_room_request_handler.h"
#include "room_membership/impl/room_setting_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Who belongs to a room, the flags of a membership and the membership settings of a room.
QList<RequestHandlerEntry> roomMembershipHandlerEntries()
{
    using E = RequestHandlerEntry;
    return {
        E::session<AddUserToPublicRoomRequest, AddUserToPublicRoomRequestHandler>(),
        E::session<AddUserToPublicRoomsRequest, AddUserToPublicRoomsRequestHandler>(),
        E::session<RemoveUserFromPublicRoomRequest, RemoveUserFromPublicRoomRequestHandler>(),
        E::session<SetPublicRoomModeratorRequest, SetPublicRoomModeratorRequestHandler>(),
        E::session<SetRoomArchivedRequest, SetRoomArchivedRequestHandler>(),
        E::session<SetRoomPinnedRequest, SetRoomPinnedRequestHandler>(),
        E::session<SetRoomNotificationsMutedRequest, SetRoomNotificationsMutedRequestHandler>(),
        E::session<SetCanUsersSelfRemoveFromRoomRequest,
                   SetCanUsersSelfRemoveFromRoomRequestHandler>(),
        E::session<SetCanUsersSelfAddToRoomRequest, SetCanUsersSelfAddToRoomRequestHandler>(),
        E::session<SetAutoAddNewUsersToRoomRequest, SetAutoAddNewUsersToRoomRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

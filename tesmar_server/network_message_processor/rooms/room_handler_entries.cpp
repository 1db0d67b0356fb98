#include "dispatch/impl/request_handler_registry.h"
#include "memberships/add_user_to_public_room_permission_watcher.h"
#include "memberships/add_user_to_public_rooms_permission_watcher.h"
#include "memberships/remove_user_from_public_room_permission_watcher.h"
#include "rooms/clone_public_room_permission_watcher.h"
#include "rooms/create_private_room_permission_watcher.h"
#include "rooms/create_public_room_permission_watcher.h"
#include "rooms/delete_room_permission_watcher.h"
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
#include "rooms/moderate_public_room_permission_watcher.h"
#include "rooms/set_public_room_moderator_permission_watcher.h"
#include "rooms/set_room_pinned_or_archived_or_muted_permission_watcher.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Creating, cloning, renaming, reading and deleting rooms; adding and removing members, the
// flags of a membership and the membership settings of a room.
QList<RequestHandlerEntry> roomHandlerEntries()
{
    using C = const PermissionChecker &;
    using Moderate = ModeratePublicRoomPermissionWatcher;
    using SetFlag = SetRoomPinnedOrArchivedOrMutedPermissionWatcher;
    return {
        RequestHandlerEntry::session<CreatePrivateRoomRequest, CreatePrivateRoomRequestHandler>(
            watchTarget<CreatePrivateRoomPermissionWatcher>(&CreatePrivateRoomRequest::userId)),
        RequestHandlerEntry::session<CreatePublicRoomRequest, CreatePublicRoomRequestHandler>(
            [](C checker, const CreatePublicRoomRequest &) {
                return checker.watch<CreatePublicRoomPermissionWatcher>();
            }),
        RequestHandlerEntry::session<RenamePublicRoomRequest, RenamePublicRoomRequestHandler>(
            watchTarget<Moderate>(&RenamePublicRoomRequest::roomId)),
        RequestHandlerEntry::session<DeleteRoomRequest, DeleteRoomRequestHandler>(
            watchTarget<DeleteRoomPermissionWatcher>(&DeleteRoomRequest::roomId)),
        RequestHandlerEntry::session<ClonePublicRoomRequest, ClonePublicRoomRequestHandler>(
            watchTarget<ClonePublicRoomPermissionWatcher>(
                &ClonePublicRoomRequest::roomIdToBeCloned)),
        RequestHandlerEntry::session<AddUserToPublicRoomRequest, AddUserToPublicRoomRequestHandler>(
            [](C checker, const AddUserToPublicRoomRequest &request) {
                return checker.watch<AddUserToPublicRoomPermissionWatcher>(request.userId(),
                                                                           request.roomId());
            }),
        RequestHandlerEntry::session<AddUserToPublicRoomsRequest,
                                     AddUserToPublicRoomsRequestHandler>(
            [](C checker, const AddUserToPublicRoomsRequest &request) {
                return checker.watch<AddUserToPublicRoomsPermissionWatcher>(
                    request.userId(), request.roomIds().values());
            }),
        RequestHandlerEntry::session<RemoveUserFromPublicRoomRequest,
                                     RemoveUserFromPublicRoomRequestHandler>(
            [](C checker, const RemoveUserFromPublicRoomRequest &request) {
                return checker.watch<RemoveUserFromPublicRoomPermissionWatcher>(request.userId(),
                                                                                request.roomId());
            }),
        RequestHandlerEntry::session<SetPublicRoomModeratorRequest,
                                     SetPublicRoomModeratorRequestHandler>(
            [](C checker, const SetPublicRoomModeratorRequest &request) {
                return checker.watch<SetPublicRoomModeratorPermissionWatcher>(
                    request.roomId(), request.targetUserId(), request.isModerator());
            }),
        RequestHandlerEntry::session<SetRoomArchivedRequest, SetRoomArchivedRequestHandler>(
            watchTarget<SetFlag>(&SetRoomArchivedRequest::roomId)),
        RequestHandlerEntry::session<SetRoomPinnedRequest, SetRoomPinnedRequestHandler>(
            watchTarget<SetFlag>(&SetRoomPinnedRequest::roomId)),
        RequestHandlerEntry::session<SetRoomNotificationsMutedRequest,
                                     SetRoomNotificationsMutedRequestHandler>(
            watchTarget<SetFlag>(&SetRoomNotificationsMutedRequest::roomId)),
        RequestHandlerEntry::session<SetCanUsersSelfRemoveFromRoomRequest,
                                     SetCanUsersSelfRemoveFromRoomRequestHandler>(
            watchTarget<Moderate>(&SetCanUsersSelfRemoveFromRoomRequest::roomId)),
        RequestHandlerEntry::session<SetCanUsersSelfAddToRoomRequest,
                                     SetCanUsersSelfAddToRoomRequestHandler>(
            watchTarget<Moderate>(&SetCanUsersSelfAddToRoomRequest::roomId)),
        RequestHandlerEntry::session<SetAutoAddNewUsersToRoomRequest,
                                     SetAutoAddNewUsersToRoomRequestHandler>(
            watchTarget<Moderate>(&SetAutoAddNewUsersToRoomRequest::roomId)),
    };
}

} // namespace network_message_processor_impl

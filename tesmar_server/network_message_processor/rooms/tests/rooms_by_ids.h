#pragma once

#include "messages/synchronisation/rooms_by_room_ids_request.h"
#include "messages/synchronisation/rooms_by_room_ids_response.h"
#include "tests/server_test_bed.h"

namespace processor_test {

// The rooms of the ids that the client's user belongs to, with their memberships.
inline std::unique_ptr<client_server_protocol::RoomsByRoomIdsResponse>
roomsByIds(test_support::NativeTestClient &client, const FlatSet<qint64> &roomIds)
{
    return ask<client_server_protocol::RoomsByRoomIdsResponse>(
        client, client_server_protocol::RoomsByRoomIdsRequest(client.nextRequestId(), roomIds));
}

// The room as the client's user reads it; null when he may not.
inline Room roomById(test_support::NativeTestClient &client, qint64 roomId)
{
    const auto response = roomsByIds(client, {roomId});
    return response ? response->rooms().roomById(roomId) : Room();
}

// The memberships of the room as the client's user reads them.
inline UserToRoomRelationSet roomMembers(test_support::NativeTestClient &client, qint64 roomId)
{
    const auto response = roomsByIds(client, {roomId});
    return response ? response->userToRoomRelations() : UserToRoomRelationSet();
}

} // namespace processor_test

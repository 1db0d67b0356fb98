#include "synchronisation/impl/rooms_by_room_ids_request_handler.h"

#include "engine.h"
#include "messages/synchronisation/rooms_by_room_ids_response.h"
#include "records/room_set.h"
#include "records/user_to_room_relation_set.h"
#include "rooms/room_engine.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

RoomsByRoomIdsRequestHandler::RoomsByRoomIdsRequestHandler(const RoomsByRoomIdsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> RoomsByRoomIdsRequestHandler::handle()
{
    Engine *engine = context()->engine();
    UserToRoomRelationEngine *relationEngine = engine->userToRoomRelationEngine();
    const FlatSet<qint64> mine = relationEngine->roomIdsByUserId(userId());
    QList<qint64> wanted;
    for (qint64 roomId : m_request.roomIds()) {
        if (mine.contains(roomId))
            wanted.append(roomId);
    }
    const RoomSet rooms = engine->roomEngine()->roomsByRoomIds(FlatSet<qint64>(wanted));
    return std::make_unique<RoomsByRoomIdsResponse>(
        m_request.requestId(), rooms,
        relationEngine->userToRoomRelationsByRoomIds(rooms.roomIds()));
}

} // namespace network_message_processor_impl

#include "rooms/impl/clone_public_room_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "messages/rooms/clone_public_room_response.h"
#include "records/room.h"
#include "records/user_to_room_relation_set.h"
#include "rooms/impl/created_room_response.h"
#include "rooms/room_engine.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"

#include <QDateTime>

using namespace client_server_protocol;

namespace network_message_processor_impl {

ClonePublicRoomRequestHandler::ClonePublicRoomRequestHandler(const ClonePublicRoomRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> ClonePublicRoomRequestHandler::handle()
{
    Engine *engine = context()->engine();
    RoomEngine *roomEngine = engine->roomEngine();
    const qint64 sourceRoomId = m_request.roomIdToBeCloned();
    if (roomEngine->roomById(sourceRoomId).isNull()) {
        return std::make_unique<ClonePublicRoomResponse>(
            m_request.requestId(), ResponseError(roomNotFoundErrorText(sourceRoomId)));
    }
    const qint64 roomId = roomEngine->generateRoomId();
    QList<UserToRoomRelation> relations;
    for (const UserToRoomRelation &relation :
         engine->userToRoomRelationEngine()->userToRoomRelationsByRoomId(sourceRoomId)) {
        UserToRoomRelationProperties properties = relation.properties();
        if (relation.userId() == userId())
            properties.setIsModerator(true);
        relations.append(UserToRoomRelation(relation.userId(), roomId, properties));
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const Room room(roomId, RoomType::Public, m_request.clonedRoomName(), RoomProperties(), now,
                    now);
    roomEngine->createRoom(room, UserToRoomRelationSet(relations));
    return createdRoomResponse<ClonePublicRoomResponse>(m_request.requestId(),
                                                        roomEngine->roomById(roomId), room);
}

} // namespace network_message_processor_impl

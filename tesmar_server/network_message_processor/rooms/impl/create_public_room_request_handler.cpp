#include "rooms/impl/create_public_room_request_handler.h"

#include "engine.h"
#include "messages/rooms/create_public_room_response.h"
#include "records/room.h"
#include "records/user_to_room_relation_set.h"
#include "rooms/impl/created_room_response.h"
#include "rooms/room_engine.h"
#include "server/tesmar_server.h"

#include <QDateTime>

using namespace client_server_protocol;

namespace network_message_processor_impl {

CreatePublicRoomRequestHandler::CreatePublicRoomRequestHandler(
    const CreatePublicRoomRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> CreatePublicRoomRequestHandler::handle()
{
    const qint32 requestId = m_request.requestId();
    if (m_request.roomName().isEmpty()) {
        return std::make_unique<CreatePublicRoomResponse>(
            requestId, ResponseError(QStringLiteral("Room name is empty.")));
    }
    RoomEngine *roomEngine = context()->engine()->roomEngine();
    const qint64 roomId = roomEngine->generateRoomId();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    UserToRoomRelationProperties properties;
    properties.setIsModerator(true);
    const Room room(roomId, RoomType::Public, m_request.roomName(), RoomProperties(), now, now);
    roomEngine->createRoom(
        room, UserToRoomRelationSet({UserToRoomRelation(userId(), roomId, properties)}));
    return createdRoomResponse<CreatePublicRoomResponse>(requestId, roomEngine->roomById(roomId),
                                                         room);
}

} // namespace network_message_processor_impl

#include "rooms/impl/create_private_room_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "messages/rooms/create_private_room_response.h"
#include "records/room.h"
#include "rooms/impl/created_room_response.h"
#include "rooms/room_engine.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

CreatePrivateRoomRequestHandler::CreatePrivateRoomRequestHandler(
    const CreatePrivateRoomRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> CreatePrivateRoomRequestHandler::handle()
{
    Engine *engine = context()->engine();
    RoomEngine *roomEngine = engine->roomEngine();
    const qint32 requestId = m_request.requestId();
    const Room room = roomEngine->privateRoomByUserIds(userId(), m_request.userId());
    if (room.isNull()) {
        roomEngine->createPrivateRoom(userId(), m_request.userId());
        return createdRoomResponse<CreatePrivateRoomResponse>(
            requestId, roomEngine->privateRoomByUserIds(userId(), m_request.userId()));
    }

    UserToRoomRelationEngine *relationEngine = engine->userToRoomRelationEngine();
    const UserToRoomRelation relation =
        relationEngine->userToRoomRelationByUserIdAndRoomId(userId(), room.roomId());
    if (relation.isNull()) {
        return std::make_unique<CreatePrivateRoomResponse>(
            requestId, ResponseError(userToRoomRelationNotFoundErrorText(userId(), room.roomId())));
    }
    if (!relation.properties().isArchived()) {
        return std::make_unique<CreatePrivateRoomResponse>(
            requestId,
            ResponseError(QStringLiteral("UserToRoomRelationState::Abandoned expected")));
    }
    relationEngine->updateUserToRoomRelation(
        UserToRoomRelation(userId(), room.roomId(), UserToRoomRelationProperties()));
    return std::make_unique<CreatePrivateRoomResponse>(requestId, ResponseError(), room.roomId());
}

} // namespace network_message_processor_impl

#include "rooms/impl/rename_public_room_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "messages/rooms/rename_public_room_response.h"
#include "records/room.h"
#include "rooms/room_engine.h"
#include "server/tesmar_server.h"

#include <QDateTime>

using namespace client_server_protocol;

namespace network_message_processor_impl {

RenamePublicRoomRequestHandler::RenamePublicRoomRequestHandler(
    const RenamePublicRoomRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> RenamePublicRoomRequestHandler::handle()
{
    RoomEngine *roomEngine = context()->engine()->roomEngine();
    const Room room = roomEngine->roomById(m_request.roomId());
    if (room.isNull()) {
        return std::make_unique<RenamePublicRoomResponse>(
            m_request.requestId(), ResponseError(roomNotFoundErrorText(m_request.roomId())));
    }
    roomEngine->updateRoom(Room(room.roomId(), room.roomType(), m_request.roomName(),
                                room.properties(), room.createdUtcMillis(),
                                QDateTime::currentMSecsSinceEpoch()));
    return std::make_unique<RenamePublicRoomResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

#include "permissions/impl/set_specific_room_permissions_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "messages/permissions/set_specific_room_permissions_response.h"
#include "records/room.h"
#include "rooms/room_engine.h"
#include "server/tesmar_server.h"

#include <QDateTime>

using namespace client_server_protocol;

namespace network_message_processor_impl {

SetSpecificRoomPermissionsRequestHandler::SetSpecificRoomPermissionsRequestHandler(
    const SetSpecificRoomPermissionsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetSpecificRoomPermissionsRequestHandler::handle()
{
    RoomEngine *roomEngine = context()->engine()->roomEngine();
    const Room room = roomEngine->roomById(m_request.roomId());
    if (room.isNull()) {
        return std::make_unique<SetSpecificRoomPermissionsResponse>(
            m_request.requestId(), ResponseError(roomNotFoundErrorText(m_request.roomId())));
    }
    RoomProperties properties = room.properties();
    properties.setSpecificRoomPermissions(m_request.specificRoomPermissions());
    roomEngine->updateRoom(Room(room.roomId(), room.roomType(), room.roomName(), properties,
                                room.createdUtcMillis(), QDateTime::currentMSecsSinceEpoch()));
    return std::make_unique<SetSpecificRoomPermissionsResponse>(m_request.requestId(),
                                                                ResponseError());
}

} // namespace network_message_processor_impl

#include "rooms/impl/delete_room_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "logging/log_level_gate.h"
#include "messages/rooms/delete_room_response.h"
#include "records/room.h"
#include "records/user.h"
#include "rooms/room_engine.h"
#include "server/tesmar_server.h"
#include "users/user_engine.h"

#include <QDebug>

using namespace client_server_protocol;

namespace network_message_processor_impl {

DeleteRoomRequestHandler::DeleteRoomRequestHandler(const DeleteRoomRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> DeleteRoomRequestHandler::handle()
{
    Engine *engine = context()->engine();
    const qint64 roomId = m_request.roomId();
    if (engine->roomEngine()->roomById(roomId).isNull()) {
        return std::make_unique<DeleteRoomResponse>(m_request.requestId(),
                                                    ResponseError(roomNotFoundErrorText(roomId)));
    }
    engine->roomEngine()->deleteRoom(roomId);
    KELVO_DEBUG().noquote() << QStringLiteral("Room Deleted, room ID: '%1', user '%2'")
                                   .arg(roomId)
                                   .arg(engine->userEngine()->userById(userId()).userName());
    return std::make_unique<DeleteRoomResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

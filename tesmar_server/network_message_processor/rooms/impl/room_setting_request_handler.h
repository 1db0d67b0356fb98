#pragma once

#include "engine.h"
#include "engine_error_texts.h"
#include "handlers/request_handler.h"
#include "messages/rooms/set_auto_add_new_users_to_room_request.h"
#include "messages/rooms/set_auto_add_new_users_to_room_response.h"
#include "messages/rooms/set_can_users_self_add_to_room_request.h"
#include "messages/rooms/set_can_users_self_add_to_room_response.h"
#include "messages/rooms/set_can_users_self_remove_from_room_request.h"
#include "messages/rooms/set_can_users_self_remove_from_room_response.h"
#include "records/room.h"
#include "rooms/room_engine.h"
#include "server/tesmar_server.h"

#include <QDateTime>
#include <QDebug>

namespace network_message_processor_impl {

// Sets one membership setting of a room to the request's value; an unchanged setting is not
// stored again.
template <class Request, class Response, bool (Request::*flag)() const,
          bool (RoomProperties::*setting)() const, void (RoomProperties::*setSetting)(bool)>
class RoomSettingRequestHandler : public RequestHandler
{
public:
    explicit RoomSettingRequestHandler(const Request &request)
        : m_request(request)
    {
    }

    std::unique_ptr<client_server_protocol::Response> handle() override
    {
        RoomEngine *roomEngine = context()->engine()->roomEngine();
        const Room room = roomEngine->roomById(m_request.roomId());
        if (room.isNull()) {
            const QString text = roomNotFoundErrorText(m_request.roomId());
            qCritical().noquote() << text;
            return std::make_unique<Response>(m_request.requestId(),
                                              client_server_protocol::ResponseError(text));
        }
        if ((room.properties().*setting)() != (m_request.*flag)()) {
            RoomProperties properties = room.properties();
            (properties.*setSetting)((m_request.*flag)());
            roomEngine->updateRoom(Room(room.roomId(), room.roomType(), room.roomName(), properties,
                                        room.createdUtcMillis(),
                                        QDateTime::currentMSecsSinceEpoch()));
        }
        return std::make_unique<Response>(m_request.requestId(),
                                          client_server_protocol::ResponseError());
    }

private:
    Request m_request;
};

using SetCanUsersSelfRemoveFromRoomRequestHandler = RoomSettingRequestHandler<
    client_server_protocol::SetCanUsersSelfRemoveFromRoomRequest,
    client_server_protocol::SetCanUsersSelfRemoveFromRoomResponse,
    &client_server_protocol::SetCanUsersSelfRemoveFromRoomRequest::canUsersSelfRemoveFromRoom,
    &RoomProperties::canUserSelfRemoveFromThisRoom,
    &RoomProperties::setCanUserSelfRemoveFromThisRoom>;
using SetCanUsersSelfAddToRoomRequestHandler = RoomSettingRequestHandler<
    client_server_protocol::SetCanUsersSelfAddToRoomRequest,
    client_server_protocol::SetCanUsersSelfAddToRoomResponse,
    &client_server_protocol::SetCanUsersSelfAddToRoomRequest::canUsersSelfAddToRoom,
    &RoomProperties::canUserSelfAddToThisRoom, &RoomProperties::setCanUserSelfAddToThisRoom>;
using SetAutoAddNewUsersToRoomRequestHandler = RoomSettingRequestHandler<
    client_server_protocol::SetAutoAddNewUsersToRoomRequest,
    client_server_protocol::SetAutoAddNewUsersToRoomResponse,
    &client_server_protocol::SetAutoAddNewUsersToRoomRequest::autoAddNewUsersToRoom,
    &RoomProperties::autoAddNewUsersToThisRoom, &RoomProperties::setAutoAddNewUsersToThisRoom>;

} // namespace network_message_processor_impl

#include "rooms/impl/add_user_to_public_rooms_request_handler.h"

#include "engine.h"
#include "messages/rooms/add_user_to_public_rooms_response.h"
#include "records/user_to_room_relation.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

AddUserToPublicRoomsRequestHandler::AddUserToPublicRoomsRequestHandler(
    const AddUserToPublicRoomsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> AddUserToPublicRoomsRequestHandler::handle()
{
    UserToRoomRelationEngine *relationEngine = context()->engine()->userToRoomRelationEngine();
    for (qint64 roomId : m_request.roomIds()) {
        relationEngine->createUserToRoomRelation(
            UserToRoomRelation(m_request.userId(), roomId, UserToRoomRelationProperties()));
    }
    return std::make_unique<AddUserToPublicRoomsResponse>(m_request.requestId(), ResponseError(),
                                                          m_request.roomIds().values());
}

} // namespace network_message_processor_impl

#include "rooms/impl/add_user_to_public_room_request_handler.h"

#include "engine.h"
#include "messages/rooms/add_user_to_public_room_response.h"
#include "records/user_to_room_relation.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

AddUserToPublicRoomRequestHandler::AddUserToPublicRoomRequestHandler(
    const AddUserToPublicRoomRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> AddUserToPublicRoomRequestHandler::handle()
{
    context()->engine()->userToRoomRelationEngine()->createUserToRoomRelation(
        UserToRoomRelation(m_request.userId(), m_request.roomId(), UserToRoomRelationProperties()));
    return std::make_unique<AddUserToPublicRoomResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

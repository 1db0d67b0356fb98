#include "rooms/impl/remove_user_from_public_room_request_handler.h"

#include "engine.h"
#include "messages/rooms/remove_user_from_public_room_response.h"
#include "records/user_to_room_relation.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

RemoveUserFromPublicRoomRequestHandler::RemoveUserFromPublicRoomRequestHandler(
    const RemoveUserFromPublicRoomRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> RemoveUserFromPublicRoomRequestHandler::handle()
{
    UserToRoomRelationEngine *relationEngine = context()->engine()->userToRoomRelationEngine();
    if (relationEngine->userToRoomRelationByUserIdAndRoomId(m_request.userId(), m_request.roomId())
            .isNull()) {
        return std::make_unique<RemoveUserFromPublicRoomResponse>(
            m_request.requestId(), ResponseError(QStringLiteral("User already removed from room")));
    }
    relationEngine->deleteUserToRoomRelation(m_request.userId(), m_request.roomId());
    return std::make_unique<RemoveUserFromPublicRoomResponse>(m_request.requestId(),
                                                              ResponseError());
}

} // namespace network_message_processor_impl

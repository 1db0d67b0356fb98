#include "permissions/impl/set_personal_room_permissions_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "messages/permissions/set_personal_room_permissions_response.h"
#include "records/user_to_room_relation.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

SetPersonalRoomPermissionsRequestHandler::SetPersonalRoomPermissionsRequestHandler(
    const SetPersonalRoomPermissionsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetPersonalRoomPermissionsRequestHandler::handle()
{
    UserToRoomRelationEngine *relationEngine = context()->engine()->userToRoomRelationEngine();
    const qint64 memberId = m_request.userId();
    const qint64 roomId = m_request.roomId();
    const UserToRoomRelation relation =
        relationEngine->userToRoomRelationByUserIdAndRoomId(memberId, roomId);
    if (relation.isNull()) {
        return std::make_unique<SetPersonalRoomPermissionsResponse>(
            m_request.requestId(),
            ResponseError(userToRoomRelationNotFoundErrorText(memberId, roomId)));
    }
    UserToRoomRelationProperties properties = relation.properties();
    properties.setPersonalRoomPermissions(m_request.personalRoomPermissions());
    relationEngine->updateUserToRoomRelation(UserToRoomRelation(memberId, roomId, properties));
    return std::make_unique<SetPersonalRoomPermissionsResponse>(m_request.requestId(),
                                                                ResponseError());
}

} // namespace network_message_processor_impl

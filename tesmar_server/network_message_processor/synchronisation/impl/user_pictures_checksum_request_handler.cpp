#include "synchronisation/impl/user_pictures_checksum_request_handler.h"

#include "engine.h"
#include "messages/synchronisation/user_pictures_checksum_response.h"
#include "records/user_set.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"
#include "users/user_engine.h"
#include "users/user_picture_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

UserPicturesChecksumRequestHandler::UserPicturesChecksumRequestHandler(
    const UserPicturesChecksumRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> UserPicturesChecksumRequestHandler::handle()
{
    Engine *engine = context()->engine();
    UserPictureEngine *pictureEngine = engine->userPictureEngine();
    return std::make_unique<UserPicturesChecksumResponse>(
        m_request.requestId(),
        pictureEngine->usersPicturesChecksumByUsersIds(
            engine->userToRoomRelationEngine()->userIdsByMutualRooms(userId())),
        pictureEngine->usersPicturesChecksumByUsersIds(engine->userEngine()->allUsers().userIds()));
}

} // namespace network_message_processor_impl

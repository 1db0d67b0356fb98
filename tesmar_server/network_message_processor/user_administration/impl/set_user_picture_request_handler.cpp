/*
 * Answers a picture change by first making sure the user exists, then deleting or storing the
 * picture through the picture engine. Both branches end in the same response without an error,
 * built from the request id alone.
 */
#include "user_administration/impl/set_user_picture_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "messages/user_administration/set_user_picture_response.h"
#include "records/user.h"
#include "server/tesmar_server.h"
#include "users/user_engine.h"
#include "users/user_picture_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

SetUserPictureRequestHandler::SetUserPictureRequestHandler(const SetUserPictureRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetUserPictureRequestHandler::handle()
{
    Engine *engine = context()->engine();
    const qint64 targetId = m_request.userId();
    // Checked before the picture engine is touched, so an unknown id neither stores a picture nor
    // deletes one.
    if (engine->userEngine()->userById(targetId).isNull()) {
        return std::make_unique<SetUserPictureResponse>(
            m_request.requestId(), ResponseError(userNotFoundErrorText(targetId)));
    }
    UserPictureEngine *pictureEngine = engine->userPictureEngine();
    // Properties sent along with empty data are ignored.
    if (m_request.userPictureData().isEmpty()) {
        pictureEngine->deleteUserPicture(targetId);
    } else {
        pictureEngine->setUserPictureImageData(targetId, m_request.userPictureData(),
                                               m_request.userPictureProperties());
    }
    return std::make_unique<SetUserPictureResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

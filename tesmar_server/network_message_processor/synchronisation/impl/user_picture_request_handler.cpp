#include "synchronisation/impl/user_picture_request_handler.h"

#include "engine.h"
#include "messages/synchronisation/user_picture_response.h"
#include "server/tesmar_server.h"
#include "users/user_picture_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

UserPictureRequestHandler::UserPictureRequestHandler(const UserPictureRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> UserPictureRequestHandler::handle()
{
    UserPictureEngine *pictureEngine = context()->engine()->userPictureEngine();
    const qint64 targetId = m_request.userId();
    const qint64 stored = pictureEngine->userPictureLastModifiedUtcMillisByUserId(targetId);
    UserPictureResponse::Status status = UserPictureResponse::CreatedOrUpdated;
    if (stored == -1)
        status = UserPictureResponse::StatusNotFound;
    else if (stored == m_request.userPictureLastModifiedUtcMillis())
        status = UserPictureResponse::StatusNotModified;
    return std::make_unique<UserPictureResponse>(m_request.requestId(), status, targetId,
                                                 status == UserPictureResponse::CreatedOrUpdated
                                                     ? pictureEngine->userPictureByUserId(targetId)
                                                     : UserPicture());
}

} // namespace network_message_processor_impl

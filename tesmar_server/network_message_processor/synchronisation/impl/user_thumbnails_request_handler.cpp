#include "synchronisation/impl/user_thumbnails_request_handler.h"

#include "engine.h"
#include "messages/synchronisation/user_thumbnails_response.h"
#include "server/tesmar_server.h"
#include "users/user_picture_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

UserThumbnailsRequestHandler::UserThumbnailsRequestHandler(const UserThumbnailsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> UserThumbnailsRequestHandler::handle()
{
    UserPictureEngine *pictureEngine = context()->engine()->userPictureEngine();
    QMap<qint64, QByteArray> thumbnails;
    for (qint64 id : m_request.userIds())
        thumbnails.insert(id, pictureEngine->userThumbnail(id));
    return std::make_unique<UserThumbnailsResponse>(m_request.requestId(), thumbnails);
}

} // namespace network_message_processor_impl

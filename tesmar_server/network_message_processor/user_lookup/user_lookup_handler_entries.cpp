#include "dispatch/impl/request_handler_registry.h"
#include "user_lookup/impl/search_user_request_handler.h"
#include "user_lookup/impl/set_user_picture_request_handler.h"
#include "user_lookup/impl/user_picture_request_handler.h"
#include "user_lookup/impl/user_pictures_checksum_request_handler.h"
#include "user_lookup/impl/user_thumbnails_request_handler.h"
#include "user_lookup/impl/users_by_user_ids_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Users by id, user search, thumbnails and pictures.
QList<RequestHandlerEntry> userLookupHandlerEntries()
{
    using E = RequestHandlerEntry;
    return {
        E::session<SearchUserRequest, SearchUserRequestHandler>(),
        E::session<UsersByUserIdsRequest, UsersByUserIdsRequestHandler>(),
        E::session<UserPictureRequest, UserPictureRequestHandler>(),
        E::session<UserPicturesChecksumRequest, UserPicturesChecksumRequestHandler>(),
        E::session<UserThumbnailsRequest, UserThumbnailsRequestHandler>(),
        E::session<SetUserPictureRequest, SetUserPictureRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

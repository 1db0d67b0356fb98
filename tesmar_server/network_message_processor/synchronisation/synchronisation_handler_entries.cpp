#include "dispatch/impl/request_handler_registry.h"
#include "synchronisation/impl/attachment_id_to_last_modified_request_handler.h"
#include "synchronisation/impl/attachment_pages_request_handler.h"
#include "synchronisation/impl/attachment_summary_checksums_request_handler.h"
#include "synchronisation/impl/rooms_by_room_ids_request_handler.h"
#include "synchronisation/impl/text_message_id_to_last_modified_request_handler.h"
#include "synchronisation/impl/text_message_summary_checksums_request_handler.h"
#include "synchronisation/impl/user_intercom_summaries_request_handler.h"
#include "synchronisation/impl/user_picture_request_handler.h"
#include "synchronisation/impl/user_pictures_checksum_request_handler.h"
#include "synchronisation/impl/user_thumbnails_request_handler.h"
#include "synchronisation/impl/users_by_user_ids_request_handler.h"
#include "synchronisation/impl/users_to_rooms_chart_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Keeping clients' copies in step: summary checksums, pages and id ranges, rooms and users by
// id, pictures and thumbnails, intercom summaries, the users-to-rooms chart.
QList<RequestHandlerEntry> synchronisationHandlerEntries()
{
    return {
        RequestHandlerEntry::session<UsersByUserIdsRequest, UsersByUserIdsRequestHandler>(),
        RequestHandlerEntry::session<UserPictureRequest, UserPictureRequestHandler>(),
        RequestHandlerEntry::session<UserPicturesChecksumRequest,
                                     UserPicturesChecksumRequestHandler>(),
        RequestHandlerEntry::session<UserThumbnailsRequest, UserThumbnailsRequestHandler>(),
        RequestHandlerEntry::session<UserIntercomSummariesRequest,
                                     UserIntercomSummariesRequestHandler>(),
        RequestHandlerEntry::session<RoomsByRoomIdsRequest, RoomsByRoomIdsRequestHandler>(),
        RequestHandlerEntry::session<TextMessageSummaryChecksumsRequest,
                                     TextMessageSummaryChecksumsRequestHandler>(),
        RequestHandlerEntry::session<TextMessageIdToLastModifiedRequest,
                                     TextMessageIdToLastModifiedRequestHandler>(),
        RequestHandlerEntry::session<UsersToRoomsChartRequest, UsersToRoomsChartRequestHandler>(),
        RequestHandlerEntry::session<AttachmentIdToLastModifiedRequest,
                                     AttachmentIdToLastModifiedRequestHandler>(),
        RequestHandlerEntry::session<AttachmentPagesRequest, AttachmentPagesRequestHandler>(),
        RequestHandlerEntry::session<AttachmentSummaryChecksumsRequest,
                                     AttachmentSummaryChecksumsRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

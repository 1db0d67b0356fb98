#include "dispatch/impl/request_handler_registry.h"
#include "rooms/read_room_content_permission_watcher.h"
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
    using ReadRoomContent = ReadRoomContentPermissionWatcher;
    return {
        RequestHandlerEntry::session<UsersByUserIdsRequest, UsersByUserIdsRequestHandler>(
            &alwaysGranted),
        RequestHandlerEntry::session<UserPictureRequest, UserPictureRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<UserPicturesChecksumRequest,
                                     UserPicturesChecksumRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<UserThumbnailsRequest, UserThumbnailsRequestHandler>(
            &alwaysGranted),
        RequestHandlerEntry::session<UserIntercomSummariesRequest,
                                     UserIntercomSummariesRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<RoomsByRoomIdsRequest, RoomsByRoomIdsRequestHandler>(
            &alwaysGranted),
        RequestHandlerEntry::session<TextMessageSummaryChecksumsRequest,
                                     TextMessageSummaryChecksumsRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<TextMessageIdToLastModifiedRequest,
                                     TextMessageIdToLastModifiedRequestHandler>(
            watchTarget<ReadRoomContent>(&TextMessageIdToLastModifiedRequest::roomId)),
        RequestHandlerEntry::session<UsersToRoomsChartRequest, UsersToRoomsChartRequestHandler>(
            &alwaysGranted),
        RequestHandlerEntry::session<AttachmentIdToLastModifiedRequest,
                                     AttachmentIdToLastModifiedRequestHandler>(
            watchTarget<ReadRoomContent>(&AttachmentIdToLastModifiedRequest::roomId)),
        RequestHandlerEntry::session<AttachmentPagesRequest, AttachmentPagesRequestHandler>(
            watchTarget<ReadRoomContent>(&AttachmentPagesRequest::roomId)),
        RequestHandlerEntry::session<AttachmentSummaryChecksumsRequest,
                                     AttachmentSummaryChecksumsRequestHandler>(&alwaysGranted),
    };
}

} // namespace network_message_processor_impl

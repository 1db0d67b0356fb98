/*
 * Lists the requests that read text messages or charts, each paired with the class that handles
 * it. The pairs are given as template arguments, so a request and its handler are joined by type
 * and no handler object is created here. The list is built and returned by value on each call.
 */
#include "dispatch/impl/request_handler_registry.h"
#include "text_message_reads/impl/latest_text_messages_in_room_request_handler.h"
#include "text_message_reads/impl/text_message_id_to_last_modified_request_handler.h"
#include "text_message_reads/impl/text_message_pages_request_handler.h"
#include "text_message_reads/impl/text_message_summary_checksums_request_handler.h"
#include "text_message_reads/impl/text_messages_in_room_request_handler.h"
#include "text_message_reads/impl/text_messages_request_handler.h"
#include "text_message_reads/impl/users_to_rooms_chart_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Text message reads and charts.
QList<RequestHandlerEntry> textMessageReadHandlerEntries()
{
    // The entries take no arguments, so the pairing is all that this table decides. A new read
    // request needs its handler's header above and an entry here.
    return {
        RequestHandlerEntry::session<TextMessageSummaryChecksumsRequest,
                                     TextMessageSummaryChecksumsRequestHandler>(),
        RequestHandlerEntry::session<TextMessagePagesRequest, TextMessagePagesRequestHandler>(),
        RequestHandlerEntry::session<TextMessageIdToLastModifiedRequest,
                                     TextMessageIdToLastModifiedRequestHandler>(),
        RequestHandlerEntry::session<UsersToRoomsChartRequest, UsersToRoomsChartRequestHandler>(),
        RequestHandlerEntry::session<TextMessagesRequest, TextMessagesRequestHandler>(),
        RequestHandlerEntry::session<LatestTextMessagesInRoomRequest,
                                     LatestTextMessagesInRoomRequestHandler>(),
        RequestHandlerEntry::session<TextMessagesInRoomRequest, TextMessagesInRoomRequestHandler>(),
    };
}

} // namespace network_message_processor_impl

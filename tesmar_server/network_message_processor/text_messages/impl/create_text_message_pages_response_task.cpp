/*
 * Builds the page response for a room away from the thread that asked. The constructor stores the
 * request and the map; run() cuts the map into pages and hands the result on through the done
 * signal.
 */
#include "text_messages/impl/create_text_message_pages_response_task.h"

#include "text_messages/impl/text_message_answer_limits.h"

using client_server_protocol::TextMessagePagesRequest;
using client_server_protocol::TextMessagePagesResponse;

namespace network_message_processor_impl {

CreateTextMessagePagesResponseTask::CreateTextMessagePagesResponseTask(
    const TextMessagePagesRequest &request, const EntityIdToLastModifiedMap &map)
    : m_request(request)
    , m_map(map)
{
}

void CreateTextMessagePagesResponseTask::run()
{
    // A requested 0 with 7 entries becomes 1 here; 0 is passed on only for an empty map.
    const qint64 pageSize =
        text_message_answer_limits::clampedPageSize(m_request.textMessagesPerPage(), m_map.size());
    emit done(std::make_shared<TextMessagePagesResponse>(m_request.requestId(), m_request.roomId(),
                                                         m_map.toEntityPageList(pageSize)));
}

} // namespace network_message_processor_impl

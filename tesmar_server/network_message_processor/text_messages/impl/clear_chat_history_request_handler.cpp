/*
 * Checks which messages of a room are to be cleared, answers at once and clears them a moment
 * later from a timer. An empty error in the response therefore means that the clearing is
 * scheduled, not that it is done.
 */
#include "text_messages/impl/clear_chat_history_request_handler.h"

#include "engine.h"
#include "messages/text_messages/clear_chat_history_response.h"
#include "rooms/room_engine.h"
#include "server/tesmar_server.h"

#include <QTimer>

using client_server_protocol::ClearChatHistoryRequest;
using client_server_protocol::ClearChatHistoryResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

namespace {

constexpr int kClearDelayMillis = 100;
// Neither source on the wire: no age and an all-zero range.
constexpr qint64 kOlderThanMillisNotGiven = -1;

// An age of 0 counts as given, since -1 alone stands for none. With -1 and a range from 0 to 0 the
// request is refused, even if the converted range is not null.
bool isSourceGiven(const ClearChatHistoryRequest &request, const TimeRange &range)
{
    const TimeRange &sent = request.topLevelTextMessageCreatedTimeRange();
    return !range.isNull() && (request.olderThanMillis() != kOlderThanMillisNotGiven ||
                               sent.startUtcMillis() != 0 || sent.endUtcMillis() != 0);
}

} // namespace

ClearChatHistoryRequestHandler::ClearChatHistoryRequestHandler(
    const ClearChatHistoryRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> ClearChatHistoryRequestHandler::handle()
{
    const TimeRange range = m_request.toLocalTimeTopLevelTextMessageCreatedTimeRange();
    if (!isSourceGiven(m_request, range)) {
        return std::make_unique<ClearChatHistoryResponse>(
            m_request.requestId(),
            ResponseError(QStringLiteral("Either an age or a time range is required, not both.")));
    }
    TesmarServer *server = context();
    const qint64 roomId = m_request.roomId();
    // Captures values and the server pointer but not this, so the handler may be gone when the
    // timer fires. With the server as context object, the call is dropped if the server is
    // destroyed first.
    QTimer::singleShot(kClearDelayMillis, server, [server, roomId, range] {
        server->engine()->roomEngine()->clearChatHistory(roomId, range);
    });
    return std::make_unique<ClearChatHistoryResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl

/*
 * Records read times for a list of messages on behalf of the requester. The request's two parallel
 * lists are merged into one map from message id to time, each time is bounded on the way, and the
 * engine gets the map in a single call.
 */
#include "text_messages/impl/set_text_messages_read_timestamps_request_handler.h"

#include "engine.h"
#include "messages/text_messages/set_text_messages_read_timestamps_response.h"
#include "server/tesmar_server.h"
#include "text_messages/text_message_engine.h"

#include <QDateTime>
#include <QMap>

#include <algorithm>

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SetTextMessagesReadTimestampsRequest;
using client_server_protocol::SetTextMessagesReadTimestampsResponse;

namespace network_message_processor_impl {

namespace {

// 2022-07-23 21:00:00 UTC.
constexpr qint64 kEarliestReadUtcMillis = 1658610000000;

} // namespace

SetTextMessagesReadTimestampsRequestHandler::SetTextMessagesReadTimestampsRequestHandler(
    const SetTextMessagesReadTimestampsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetTextMessagesReadTimestampsRequestHandler::handle()
{
    auto response = std::make_unique<SetTextMessagesReadTimestampsResponse>(m_request.requestId(),
                                                                            ResponseError());
    const QList<qint64> &textMessageIds = m_request.textMessageIds();
    const QList<qint64> &readTimestamps = m_request.readTimestamps();
    // Times are paired with ids by index, so a shorter list of times would be read past its end.
    // An empty one is valid and means now.
    if (!readTimestamps.isEmpty() && readTimestamps.size() != textMessageIds.size())
        return response;
    // Taken once, so that messages without times all get the same one.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QMap<qint64, qint64> readUtcMillisById;
    for (qsizetype i = 0; i < textMessageIds.size(); ++i) {
        // Capped at now, then raised to the lower bound: 0 becomes 1658610000000, an hour ahead
        // becomes now.
        const qint64 readUtcMillis =
            readTimestamps.isEmpty()
                ? now
                : std::max(std::min(readTimestamps.at(i), now), kEarliestReadUtcMillis);
        // An id listed twice keeps the time of its last entry.
        readUtcMillisById.insert(textMessageIds.at(i), readUtcMillis);
    }
    if (!readUtcMillisById.isEmpty()) {
        context()->engine()->textMessageEngine()->setTextMessagesReadTimestamps(userId(),
                                                                                readUtcMillisById);
    }
    return response;
}

} // namespace network_message_processor_impl

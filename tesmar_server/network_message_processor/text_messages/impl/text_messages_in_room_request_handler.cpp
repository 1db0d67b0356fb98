/*
 * Answers with a slice of one thread of a room, read after or before a boundary id. Control goes
 * from the engine's query through ordering and size cutting to finalize. The room's discussion
 * chart is read once and shared by each try at building the response.
 */
#include "text_messages/impl/text_messages_in_room_request_handler.h"

#include "messages/text_messages/text_messages_in_room_response.h"
#include "server/tesmar_server.h"
#include "text_messages/impl/text_message_answer_limits.h"
#include "text_messages/text_message_engine.h"

#include <QMap>

using client_server_protocol::TextMessagesInRoomRequest;
using client_server_protocol::TextMessagesInRoomResponse;

namespace network_message_processor_impl {

using namespace text_message_answer_limits;

TextMessagesInRoomRequestHandler::TextMessagesInRoomRequestHandler(
    const TextMessagesInRoomRequest &request)
    : m_request(request)
{
}

void TextMessagesInRoomRequestHandler::process()
{
    Engine *engine = context()->engine();
    TextMessageEngine *textMessages = engine->textMessageEngine();
    // Bounds what one query can load: 5000 becomes 1000, a negative number becomes 0.
    const qint32 limit = clampedTextMessagesLimit(m_request.maxTextMessagesLimit());
    // A value other than Forward counts as backward, so 7 reads the messages before the boundary.
    const bool isForward = m_request.direction() == TextMessagesInRoomRequest::Forward;
    const TextMessageSet found =
        isForward
            ? textMessages->nextTextMessagesInRoom(m_request.roomId(),
                                                   m_request.parentTextMessageId(),
                                                   m_request.boundaryTextMessageId(), limit)
            : textMessages->previousTextMessagesInRoom(m_request.roomId(),
                                                       m_request.parentTextMessageId(),
                                                       m_request.boundaryTextMessageId(), limit);
    const DiscussionChart discussions = textMessages->discussionChartByRoomId(m_request.roomId());
    // The messages nearest the boundary are kept when the answer has to be cut.
    const QList<TextMessage> ordered = isForward ? found.textMessages() : newestFirst(found);
    // Counts and attachments are gathered anew for the set of each try, so a shortened answer
    // carries none for messages it no longer holds.
    auto response = fittingResponse(ordered, [&](const TextMessageSet &set) {
        QMap<qint64, int> commentCountByMessageId;
        for (const TextMessage &textMessage : set) {
            // Messages without replies get an entry as well, with the count 0.
            commentCountByMessageId.insert(
                textMessage.textMessageId(),
                int(discussions.discussionTextMessageIds(textMessage.textMessageId()).size()));
        }
        return std::make_unique<TextMessagesInRoomResponse>(
            m_request.requestId(), m_request.roomId(), set, attachmentsOf(engine, set),
            commentCountByMessageId);
    });
    finalize(std::move(response));
}

} // namespace network_message_processor_impl

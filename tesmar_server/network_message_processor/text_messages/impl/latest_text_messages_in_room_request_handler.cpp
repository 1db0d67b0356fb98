/*
 * Reads a clamped number of a room's messages above the given id and answers with as many of the
 * newest as fit into one frame. The finished response goes to finalize.
 */
#include "text_messages/impl/latest_text_messages_in_room_request_handler.h"

#include "messages/text_messages/latest_text_messages_in_room_response.h"
#include "server/tesmar_server.h"
#include "text_messages/impl/text_message_answer_limits.h"
#include "text_messages/text_message_engine.h"

using client_server_protocol::LatestTextMessagesInRoomRequest;
using client_server_protocol::LatestTextMessagesInRoomResponse;

namespace network_message_processor_impl {

using namespace text_message_answer_limits;

LatestTextMessagesInRoomRequestHandler::LatestTextMessagesInRoomRequestHandler(
    const LatestTextMessagesInRoomRequest &request)
    : m_request(request)
{
}

void LatestTextMessagesInRoomRequestHandler::process()
{
    Engine *engine = context()->engine();
    const TextMessageSet textMessages = engine->textMessageEngine()->latestTextMessagesInRoom(
        m_request.roomId(), m_request.greaterThanTextMessageId(),
        clampedTextMessagesLimit(m_request.maxTextMessagesLimit()));
    // Reversed first, because fittingResponse keeps the front: 3 messages that are too large are
    // cut to 1, which must be the newest. The lambda runs once per try and looks up the
    // attachments for that set.
    auto response = fittingResponse(newestFirst(textMessages), [&](const TextMessageSet &set) {
        return std::make_unique<LatestTextMessagesInRoomResponse>(
            m_request.requestId(), m_request.roomId(), set, attachmentsOf(engine, set));
    });
    finalize(std::move(response));
}

} // namespace network_message_processor_impl

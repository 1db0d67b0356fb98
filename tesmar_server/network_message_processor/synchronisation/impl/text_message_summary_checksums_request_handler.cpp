#include "synchronisation/impl/text_message_summary_checksums_request_handler.h"

#include "engine.h"
#include "messages/synchronisation/text_message_summary_checksums_response.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"
#include "text_messages/text_message_engine.h"

using client_server_protocol::Response;
using client_server_protocol::TextMessageSummaryChecksumsRequest;
using client_server_protocol::TextMessageSummaryChecksumsResponse;

namespace network_message_processor_impl {

TextMessageSummaryChecksumsRequestHandler::TextMessageSummaryChecksumsRequestHandler(
    const TextMessageSummaryChecksumsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> TextMessageSummaryChecksumsRequestHandler::handle()
{
    Engine *engine = context()->engine();
    QMap<qint64, QByteArray> checksumByRoomId;
    for (const qint64 roomId : engine->userToRoomRelationEngine()->roomIdsByUserId(userId())) {
        checksumByRoomId.insert(roomId, engine->textMessageEngine()->textMessageSummaryChecksums(
                                            roomId, m_request.textMessagesPerPage()));
    }
    return std::make_unique<TextMessageSummaryChecksumsResponse>(m_request.requestId(),
                                                                 checksumByRoomId);
}

} // namespace network_message_processor_impl

#include "synchronisation/impl/attachment_summary_checksums_request_handler.h"

#include "attachments/attachment_engine.h"
#include "engine.h"
#include "messages/synchronisation/attachment_summary_checksums_response.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"

using client_server_protocol::AttachmentSummaryChecksumsRequest;
using client_server_protocol::AttachmentSummaryChecksumsResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

AttachmentSummaryChecksumsRequestHandler::AttachmentSummaryChecksumsRequestHandler(
    const AttachmentSummaryChecksumsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> AttachmentSummaryChecksumsRequestHandler::handle()
{
    Engine *engine = context()->engine();
    QMap<qint64, QByteArray> checksums;
    for (qint64 roomId : engine->userToRoomRelationEngine()->roomIdsByUserId(userId()))
        checksums.insert(roomId, engine->attachmentEngine()->attachmentSummaryChecksums(
                                     roomId, m_request.attachmentsPerPage()));
    return std::make_unique<AttachmentSummaryChecksumsResponse>(m_request.requestId(), checksums);
}

} // namespace network_message_processor_impl

#include "synchronisation/impl/user_intercom_summaries_request_handler.h"

#include "engine.h"
#include "intercom/intercom_summary_manager.h"
#include "messages/synchronisation/user_intercom_summaries_response.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"

using client_server_protocol::Response;
using client_server_protocol::UserIntercomSummariesRequest;
using client_server_protocol::UserIntercomSummariesResponse;

namespace network_message_processor_impl {

UserIntercomSummariesRequestHandler::UserIntercomSummariesRequestHandler(
    const UserIntercomSummariesRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> UserIntercomSummariesRequestHandler::handle()
{
    QList<UserIntercomSummary> summaries;
    for (const qint64 id :
         context()->engine()->userToRoomRelationEngine()->userIdsByMutualRooms(userId()))
        summaries.append(context()->intercomSummaryManager()->userIntercomSummary(id));
    return std::make_unique<UserIntercomSummariesResponse>(m_request.requestId(), summaries);
}

} // namespace network_message_processor_impl

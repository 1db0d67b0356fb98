/*
 * Answers which presence statuses a requester may see. It first settles the visible users from the
 * requester's role and rooms, then narrows them to the requested ids, and asks the presence status
 * manager for the final status of those left.
 */
#include "presence_and_calls/impl/presence_statuses_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "messages/presence_and_calls/presence_statuses_response.h"
#include "presence/presence_status_manager.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"
#include "users/user_engine.h"

#include <QDebug>

using client_server_protocol::PresenceStatusesRequest;
using client_server_protocol::PresenceStatusesResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

PresenceStatusesRequestHandler::PresenceStatusesRequestHandler(
    const PresenceStatusesRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> PresenceStatusesRequestHandler::handle()
{
    Engine *engine = context()->engine();
    const User requester = engine->userEngine()->userById(userId());
    QMap<qint64, PresenceStatus> statuses;
    // The role decides the visible set, so an unknown requester gets an empty map and a log line,
    // not an error response.
    if (requester.isNull()) {
        qCritical().noquote() << userNotFoundErrorText(userId());
        return std::make_unique<PresenceStatusesResponse>(m_request.requestId(), statuses);
    }
    const FlatSet<qint64> candidates =
        requester.isAdmin() ? engine->userEngine()->allUsers().userIds()
                            : engine->userToRoomRelationEngine()->userIdsByMutualRooms(userId());
    const FlatSet<qint64> &asked = m_request.userIds();
    // Walking the candidates rather than the asked ids keeps out unknown and unrelated users: an
    // administrator asking for 5, 4 and 9 with no user 9 gets only 4 and 5. An empty request means
    // no narrowing.
    for (const qint64 candidate : candidates) {
        if (asked.isEmpty() || asked.contains(candidate))
            statuses.insert(candidate,
                            context()->presenceStatusManager()->finalPresenceStatus(candidate));
    }
    return std::make_unique<PresenceStatusesResponse>(m_request.requestId(), statuses);
}

} // namespace network_message_processor_impl

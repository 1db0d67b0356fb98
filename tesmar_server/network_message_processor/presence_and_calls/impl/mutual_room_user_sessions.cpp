/*
 * Finds the sessions that belong to a user's room mates in two lookups, first user ids, then
 * sessions.
 */
#include "presence_and_calls/impl/mutual_room_user_sessions.h"

#include "engine.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"
#include "sessions/user_session_pool.h"

namespace network_message_processor_impl {

QList<UserSession *> mutualRoomUserSessions(TesmarServer *context, qint64 userId)
{
    const FlatSet<qint64> userIds =
        context->engine()->userToRoomRelationEngine()->userIdsByMutualRooms(userId);
    // A user in no room yields no ids, so the list is empty.
    return context->userSessionPool()->userSessionsByUserIds(userIds.values());
}

} // namespace network_message_processor_impl

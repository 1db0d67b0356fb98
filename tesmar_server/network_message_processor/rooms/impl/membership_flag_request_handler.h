#pragma once

#include "engine.h"
#include "engine_error_texts.h"
#include "handlers/request_handler.h"
#include "messages/rooms/set_public_room_moderator_request.h"
#include "messages/rooms/set_public_room_moderator_response.h"
#include "messages/rooms/set_room_archived_request.h"
#include "messages/rooms/set_room_archived_response.h"
#include "messages/rooms/set_room_notifications_muted_request.h"
#include "messages/rooms/set_room_notifications_muted_response.h"
#include "messages/rooms/set_room_pinned_request.h"
#include "messages/rooms/set_room_pinned_response.h"
#include "records/user_to_room_relation.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"

namespace network_message_processor_impl {

// Sets one flag of a membership to the request's value. Stored and announced even when the flag
// already has that value. The membership is the requester's unless the request names a target.
template <class Request, class Response, bool (Request::*flag)() const,
          void (UserToRoomRelationProperties::*setFlag)(bool),
          qint64 (Request::*targetUserId)() const = nullptr>
class MembershipFlagRequestHandler : public RequestHandler
{
public:
    explicit MembershipFlagRequestHandler(const Request &request)
        : m_request(request)
    {
    }

    std::unique_ptr<client_server_protocol::Response> handle() override
    {
        UserToRoomRelationEngine *relationEngine = context()->engine()->userToRoomRelationEngine();
        qint64 member = userId();
        if (targetUserId != nullptr)
            member = (m_request.*targetUserId)();
        const qint64 roomId = m_request.roomId();
        const UserToRoomRelation relation =
            relationEngine->userToRoomRelationByUserIdAndRoomId(member, roomId);
        if (relation.isNull()) {
            return std::make_unique<Response>(
                m_request.requestId(), client_server_protocol::ResponseError(
                                           userToRoomRelationNotFoundErrorText(member, roomId)));
        }
        UserToRoomRelationProperties properties = relation.properties();
        (properties.*setFlag)((m_request.*flag)());
        relationEngine->updateUserToRoomRelation(UserToRoomRelation(member, roomId, properties));
        return std::make_unique<Response>(m_request.requestId(),
                                          client_server_protocol::ResponseError());
    }

private:
    Request m_request;
};

using SetPublicRoomModeratorRequestHandler = MembershipFlagRequestHandler<
    client_server_protocol::SetPublicRoomModeratorRequest,
    client_server_protocol::SetPublicRoomModeratorResponse,
    &client_server_protocol::SetPublicRoomModeratorRequest::isModerator,
    &UserToRoomRelationProperties::setIsModerator,
    &client_server_protocol::SetPublicRoomModeratorRequest::targetUserId>;
using SetRoomArchivedRequestHandler =
    MembershipFlagRequestHandler<client_server_protocol::SetRoomArchivedRequest,
                                 client_server_protocol::SetRoomArchivedResponse,
                                 &client_server_protocol::SetRoomArchivedRequest::isRoomArchived,
                                 &UserToRoomRelationProperties::setIsArchived>;
using SetRoomPinnedRequestHandler =
    MembershipFlagRequestHandler<client_server_protocol::SetRoomPinnedRequest,
                                 client_server_protocol::SetRoomPinnedResponse,
                                 &client_server_protocol::SetRoomPinnedRequest::isRoomPinned,
                                 &UserToRoomRelationProperties::setIsPinned>;
using SetRoomNotificationsMutedRequestHandler = MembershipFlagRequestHandler<
    client_server_protocol::SetRoomNotificationsMutedRequest,
    client_server_protocol::SetRoomNotificationsMutedResponse,
    &client_server_protocol::SetRoomNotificationsMutedRequest::isRoomNotificationsMuted,
    &UserToRoomRelationProperties::setIsNotificationsMuted>;

} // namespace network_message_processor_impl

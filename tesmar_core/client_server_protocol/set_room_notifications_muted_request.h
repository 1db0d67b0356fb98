#pragma once

#include "request_id_and_error_response.h"
#include "room_flag_request.h"

namespace client_server_protocol {

// Sets the notifications-muted flag of the sender's membership of a room.
class SetRoomNotificationsMutedRequest final
    : public RoomFlagRequest<SetRoomNotificationsMutedRequest,
                             NetworkMessageType::SetRoomNotificationsMutedRequest,
                             "m_isRoomNotificationsMuted", true>
{
public:
    using RoomFlagRequest::RoomFlagRequest;
    bool isRoomNotificationsMuted() const { return flag(); }
};

// The answer to SetRoomNotificationsMutedRequest.
class SetRoomNotificationsMutedResponse final
    : public RequestIdAndErrorResponse<SetRoomNotificationsMutedResponse,
                                       NetworkMessageType::SetRoomNotificationsMutedResponse>
{
public:
    using RequestIdAndErrorResponse::RequestIdAndErrorResponse;
};

} // namespace client_server_protocol

#pragma once

#include "request_id_and_error_response.h"
#include "room_flag_request.h"

namespace client_server_protocol {

// Sets the pinned flag of the sender's membership of a room.
class SetRoomPinnedRequest final
    : public RoomFlagRequest<SetRoomPinnedRequest, NetworkMessageType::SetRoomPinnedRequest,
                             "m_isRoomPinned", true>
{
public:
    using RoomFlagRequest::RoomFlagRequest;
    bool isRoomPinned() const { return flag(); }
};

// The answer to SetRoomPinnedRequest.
class SetRoomPinnedResponse final
    : public RequestIdAndErrorResponse<SetRoomPinnedResponse,
                                       NetworkMessageType::SetRoomPinnedResponse>
{
public:
    using RequestIdAndErrorResponse::RequestIdAndErrorResponse;
};

} // namespace client_server_protocol

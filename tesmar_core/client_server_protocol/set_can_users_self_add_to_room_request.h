#pragma once

#include "request_id_and_error_response.h"
#include "room_flag_request.h"

namespace client_server_protocol {

// Sets whether users may add themselves to a room.
class SetCanUsersSelfAddToRoomRequest final
    : public RoomFlagRequest<SetCanUsersSelfAddToRoomRequest,
                             NetworkMessageType::SetCanUsersSelfAddToRoomRequest,
                             "m_canUsersSelfAddToRoom", false>
{
public:
    using RoomFlagRequest::RoomFlagRequest;
    bool canUsersSelfAddToRoom() const { return flag(); }
};

// The answer to SetCanUsersSelfAddToRoomRequest.
class SetCanUsersSelfAddToRoomResponse final
    : public RequestIdAndErrorResponse<SetCanUsersSelfAddToRoomResponse,
                                       NetworkMessageType::SetCanUsersSelfAddToRoomResponse>
{
public:
    using RequestIdAndErrorResponse::RequestIdAndErrorResponse;
};

} // namespace client_server_protocol

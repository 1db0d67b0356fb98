#pragma once

#include "request_id_and_error_response.h"
#include "room_flag_request.h"

namespace client_server_protocol {

// Sets whether new users join a room by themselves.
class SetAutoAddNewUsersToRoomRequest final
    : public RoomFlagRequest<SetAutoAddNewUsersToRoomRequest,
                             NetworkMessageType::SetAutoAddNewUsersToRoomRequest,
                             "m_autoAddNewUsersToRoom", false>
{
public:
    using RoomFlagRequest::RoomFlagRequest;
    bool autoAddNewUsersToRoom() const { return flag(); }
};

// The answer to SetAutoAddNewUsersToRoomRequest.
class SetAutoAddNewUsersToRoomResponse final
    : public RequestIdAndErrorResponse<SetAutoAddNewUsersToRoomResponse,
                                       NetworkMessageType::SetAutoAddNewUsersToRoomResponse>
{
public:
    using RequestIdAndErrorResponse::RequestIdAndErrorResponse;
};

} // namespace client_server_protocol

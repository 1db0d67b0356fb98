#pragma once

#include "request_id_and_error_response.h"
#include "room_flag_request.h"

namespace client_server_protocol {

// Sets whether users may remove themselves from a room.
class SetCanUsersSelfRemoveFromRoomRequest final
    : public RoomFlagRequest<SetCanUsersSelfRemoveFromRoomRequest,
                             NetworkMessageType::SetCanUsersSelfRemoveFromRoomRequest,
                             "m_canUsersSelfRemoveFromRoom", false>
{
public:
    using RoomFlagRequest::RoomFlagRequest;
    bool canUsersSelfRemoveFromRoom() const { return flag(); }
};

// The answer to SetCanUsersSelfRemoveFromRoomRequest.
class SetCanUsersSelfRemoveFromRoomResponse final
    : public RequestIdAndErrorResponse<SetCanUsersSelfRemoveFromRoomResponse,
                                       NetworkMessageType::SetCanUsersSelfRemoveFromRoomResponse>
{
public:
    using RequestIdAndErrorResponse::RequestIdAndErrorResponse;
};

} // namespace client_server_protocol

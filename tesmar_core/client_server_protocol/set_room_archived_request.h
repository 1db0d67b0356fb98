#pragma once

#include "request_id_and_error_response.h"
#include "room_flag_request.h"

namespace client_server_protocol {

// Sets the archived flag of the sender's membership of a room.
class SetRoomArchivedRequest final
    : public RoomFlagRequest<SetRoomArchivedRequest, NetworkMessageType::SetRoomArchivedRequest,
                             "m_isRoomArchived", true>
{
public:
    using RoomFlagRequest::RoomFlagRequest;
    bool isRoomArchived() const { return flag(); }
};

// The answer to SetRoomArchivedRequest.
class SetRoomArchivedResponse final
    : public RequestIdAndErrorResponse<SetRoomArchivedResponse,
                                       NetworkMessageType::SetRoomArchivedResponse>
{
public:
    using RequestIdAndErrorResponse::RequestIdAndErrorResponse;
};

} // namespace client_server_protocol

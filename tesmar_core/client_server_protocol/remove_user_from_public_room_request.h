#pragma once

#include "request_id_and_error_response.h"
#include "user_id_and_room_id_request.h"

namespace client_server_protocol {

// Removes a user from a public room.
class RemoveUserFromPublicRoomRequest final
    : public UserIdAndRoomIdRequest<RemoveUserFromPublicRoomRequest,
                                    NetworkMessageType::RemoveUserFromPublicRoomRequest>
{
public:
    using UserIdAndRoomIdRequest::UserIdAndRoomIdRequest;
};

// The answer to RemoveUserFromPublicRoomRequest.
class RemoveUserFromPublicRoomResponse final
    : public RequestIdAndErrorResponse<RemoveUserFromPublicRoomResponse,
                                       NetworkMessageType::RemoveUserFromPublicRoomResponse>
{
public:
    using RequestIdAndErrorResponse::RequestIdAndErrorResponse;
};

} // namespace client_server_protocol

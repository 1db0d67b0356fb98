#pragma once

#include "request_id_and_error_response.h"
#include "user_id_and_room_id_request.h"

namespace client_server_protocol {

// Adds a user to a public room.
class AddUserToPublicRoomRequest final
    : public UserIdAndRoomIdRequest<AddUserToPublicRoomRequest,
                                    NetworkMessageType::AddUserToPublicRoomRequest>
{
public:
    using UserIdAndRoomIdRequest::UserIdAndRoomIdRequest;
};

// The answer to AddUserToPublicRoomRequest.
class AddUserToPublicRoomResponse final
    : public RequestIdAndErrorResponse<AddUserToPublicRoomResponse,
                                       NetworkMessageType::AddUserToPublicRoomResponse>
{
public:
    using RequestIdAndErrorResponse::RequestIdAndErrorResponse;
};

} // namespace client_server_protocol

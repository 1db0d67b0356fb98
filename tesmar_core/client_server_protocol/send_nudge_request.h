#pragma once

#include "id_and_id_set_request.h"
#include "request_id_and_error_response.h"

namespace client_server_protocol {

// Nudges users in a room.
class SendNudgeRequest final
    : public IdAndIdSetRequest<SendNudgeRequest, NetworkMessageType::SendNudgeRequest, "m_roomId",
                               "m_userIds", true>
{
public:
    using IdAndIdSetRequest::IdAndIdSetRequest;
    qint64 roomId() const { return id(); }
    const FlatSet<qint64> &userIds() const { return ids(); }
};

// The answer to SendNudgeRequest.
class SendNudgeResponse final
    : public RequestIdAndErrorResponse<SendNudgeResponse, NetworkMessageType::SendNudgeResponse>
{
public:
    using RequestIdAndErrorResponse::RequestIdAndErrorResponse;
};

} // namespace client_server_protocol

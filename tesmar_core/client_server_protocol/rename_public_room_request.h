#pragma once

#include "id_and_name_request.h"
#include "request_id_and_error_response.h"

namespace client_server_protocol {

// Gives a public room a new name.
class RenamePublicRoomRequest final
    : public IdAndNameRequest<RenamePublicRoomRequest, NetworkMessageType::RenamePublicRoomRequest,
                              "m_roomId", "m_roomName">
{
public:
    using IdAndNameRequest::IdAndNameRequest;
    qint64 roomId() const { return id(); }
    const QString &roomName() const { return name(); }
};

// The answer to RenamePublicRoomRequest.
class RenamePublicRoomResponse final
    : public RequestIdAndErrorResponse<RenamePublicRoomResponse,
                                       NetworkMessageType::RenamePublicRoomResponse>
{
public:
    using RequestIdAndErrorResponse::RequestIdAndErrorResponse;
};

} // namespace client_server_protocol

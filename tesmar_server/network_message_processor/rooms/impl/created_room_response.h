#pragma once

#include "records/room.h"
#include "wire/response_error.h"

#include <QString>

#include <memory>

namespace network_message_processor_impl {

// The answer to a request that created a room, from the room read back after the creation: its
// id, or an error when the store does not hold it or, given the room built for the creation, holds
// another room under its id.
template <class Response>
std::unique_ptr<Response> createdRoomResponse(qint32 requestId, const Room &readBack,
                                              const Room &built = Room())
{
    if (readBack.isNull() ||
        (!built.isNull() && (readBack.roomName() != built.roomName() ||
                             readBack.createdUtcMillis() != built.createdUtcMillis()))) {
        return std::make_unique<Response>(requestId,
                                          client_server_protocol::ResponseError(
                                              QStringLiteral("Cannot create room in database.")));
    }
    return std::make_unique<Response>(requestId, client_server_protocol::ResponseError(),
                                      readBack.roomId());
}

} // namespace network_message_processor_impl

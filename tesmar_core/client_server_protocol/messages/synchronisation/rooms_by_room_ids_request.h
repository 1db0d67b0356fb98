#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "records/flat_set.h"

namespace client_server_protocol {

// Asks for the records of the rooms with the given ids and the memberships in them.
class RoomsByRoomIdsRequest final
    : public FieldListMessage<RoomsByRoomIdsRequest, NetworkMessageType::RoomsByRoomIdsRequest,
                              MessageShape::request().withRequestIdShown(),
                              MessageField<FlatSet<qint64>, "m_roomIds", FieldText::BracedNumbers>>
{
public:
    using FieldListMessage::FieldListMessage;
    const FlatSet<qint64> &roomIds() const { return field<0>(); }
};

} // namespace client_server_protocol

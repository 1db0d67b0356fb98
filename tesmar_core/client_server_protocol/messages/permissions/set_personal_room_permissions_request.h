#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "permissions/room_permissions.h"

#include <utility>

namespace client_server_protocol {

// Replaces the personal permissions of one user in one room. The user id comes before the room
// id on the wire; the debug text shows the room first.
class SetPersonalRoomPermissionsRequest final
    : public FieldListMessage<
          SetPersonalRoomPermissionsRequest, NetworkMessageType::SetPersonalRoomPermissionsRequest,
          MessageShape::request(), MessageField<qint64, "m_userId">,
          MessageField<qint64, "m_roomId">,
          RecordBytesField<RoomPermissions, "m_personalRoomPermissions.toString()", true>>
{
public:
    using FieldListMessage::FieldListMessage;

    static SetPersonalRoomPermissionsRequest fromArgs(const ArgList &args)
    {
        return FieldListMessage::fromArgs(args, KELVO_LOG_HERE);
    }
    QString toString() const override { return textInOrder(std::index_sequence<1, 0, 2>()); }

    qint64 userId() const { return field<0>(); }
    qint64 roomId() const { return field<1>(); }
    const RoomPermissions &personalRoomPermissions() const { return field<2>(); }
};

} // namespace client_server_protocol

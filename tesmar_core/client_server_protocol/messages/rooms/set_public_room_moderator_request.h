#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Gives a member of a public room the moderator role or takes it away.
class SetPublicRoomModeratorRequest final
    : public FieldListMessage<
          SetPublicRoomModeratorRequest, NetworkMessageType::SetPublicRoomModeratorRequest,
          MessageShape::request().withRequestIdShown(), MessageField<qint64, "m_roomId">,
          MessageField<qint64, "m_targetUserId">, MessageField<bool, "m_isModerator">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
    qint64 targetUserId() const { return field<1>(); }
    bool isModerator() const { return field<2>(); }
};

} // namespace client_server_protocol

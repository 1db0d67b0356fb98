#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/omittable_field.h"

namespace client_server_protocol {

// Whether a user is typing in a room, and which text message the user edits (-1: none). The
// edited message id is optional: three elements read it as -1, and it is written only when it is
// not -1.
class TypingStateBroadcast final
    : public FieldListMessage<
          TypingStateBroadcast, NetworkMessageType::TypingStateBroadcast, MessageShape::event(),
          MessageField<qint64, "m_userId">, MessageField<qint64, "m_roomId">,
          MessageField<bool, "m_isTyping">,
          OmittableField<MessageField<qint64, "m_editingTextMessageId">, -1, true>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 userId() const { return field<0>(); }
    qint64 roomId() const { return field<1>(); }
    bool isTyping() const { return field<2>(); }
    qint64 editingTextMessageId() const { return field<3>(); }
};

} // namespace client_server_protocol

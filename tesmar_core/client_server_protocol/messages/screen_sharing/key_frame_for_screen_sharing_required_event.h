#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Asks the publisher of the screen shared in a room for a key frame. The null event holds room
// id -1.
class KeyFrameForScreenSharingRequiredEvent final
    : public FieldListMessage<KeyFrameForScreenSharingRequiredEvent,
                              NetworkMessageType::KeyFrameForScreenSharingRequiredEvent,
                              MessageShape::event().withNullText(MessageShape::NullText::Pair),
                              MessageField<qint64, "m_roomId", FieldText::Value, -1>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// A viewer asks the publisher of a shared screen for a key frame. The null request holds both
// ids -1.
class KeyFrameForScreenSharingRequiredRequest final
    : public FieldListMessage<KeyFrameForScreenSharingRequiredRequest,
                              NetworkMessageType::KeyFrameForScreenSharingRequiredRequest,
                              MessageShape::request().withRequestIdShown(),
                              MessageField<qint64, "m_roomId", FieldText::Value, -1>,
                              MessageField<qint64, "m_screenPublisherUserId", FieldText::Value, -1>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
    qint64 screenPublisherUserId() const { return field<1>(); }
};

} // namespace client_server_protocol

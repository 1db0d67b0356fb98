#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// One frame of a screen shared in a room, passed on to the room's other connections. The null
// event holds both ids -1.
class ScreenVideoFrameEvent final
    : public FieldListMessage<
          ScreenVideoFrameEvent, NetworkMessageType::ScreenVideoFrameEvent, MessageShape::event(),
          MessageField<qint64, "m_roomId", FieldText::Value, -1>,
          MessageField<qint64, "m_screenPublisherUserId", FieldText::Value, -1>,
          MessageField<QByteArray, "m_screenVideoFrameData.length()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
    qint64 screenPublisherUserId() const { return field<1>(); }
    const QByteArray &screenVideoFrameData() const { return field<2>(); }
};

} // namespace client_server_protocol

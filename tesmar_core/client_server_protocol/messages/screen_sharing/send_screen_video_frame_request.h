#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// One encoded frame of a screen shared in a room; the bytes are not looked into. The null
// request holds room id -1.
class SendScreenVideoFrameRequest final
    : public FieldListMessage<
          SendScreenVideoFrameRequest, NetworkMessageType::SendScreenVideoFrameRequest,
          MessageShape::request().withRequestIdShown(),
          MessageField<qint64, "m_roomId", FieldText::Value, -1>,
          MessageField<QByteArray, "m_screenVideoFrameData.length()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
    const QByteArray &screenVideoFrameData() const { return field<1>(); }
};

} // namespace client_server_protocol

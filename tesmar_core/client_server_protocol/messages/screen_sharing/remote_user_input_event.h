#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// Input of the controlling user for the shared screen of another user in a room; the bytes
// are passed on unchanged. The null event holds all three ids -1.
class RemoteUserInputEvent final
    : public FieldListMessage<RemoteUserInputEvent, NetworkMessageType::RemoteUserInputEvent,
                              MessageShape::event(),
                              MessageField<qint64, "m_roomId", FieldText::Value, -1>,
                              MessageField<qint64, "m_masterUserId", FieldText::Value, -1>,
                              MessageField<qint64, "m_slaveUserId", FieldText::Value, -1>,
                              MessageField<QByteArray, "m_eventData", FieldText::ByteArraySize>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
    qint64 masterUserId() const { return field<1>(); }
    qint64 slaveUserId() const { return field<2>(); }
    const QByteArray &eventData() const { return field<3>(); }
};

} // namespace client_server_protocol

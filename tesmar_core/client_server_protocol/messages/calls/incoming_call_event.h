#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// Rings the callee: a caller started a call in a room.
class IncomingCallEvent final
    : public FieldListMessage<
          IncomingCallEvent, NetworkMessageType::IncomingCallEvent, MessageShape::event(),
          MessageField<QByteArray, "m_callId", FieldText::Hex>, MessageField<qint64, "m_roomId">,
          MessageField<qint64, "m_callerUserId">>
{
public:
    using FieldListMessage::FieldListMessage;
    const QByteArray &callId() const { return field<0>(); }
    qint64 roomId() const { return field<1>(); }
    qint64 callerUserId() const { return field<2>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/calls/call_end_reason.h"
#include "messages/shapes/enum_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// Tells a session that a call ended for it, and why. An unknown reason is logged and read as
// Failed; the event stays valid.
class CallEndedEvent final
    : public FieldListMessage<CallEndedEvent, NetworkMessageType::CallEndedEvent,
                              MessageShape::event(),
                              MessageField<QByteArray, "m_callId", FieldText::Hex>,
                              EnumField<CallEndReason, "m_reason", CallEndReason::Failed>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QByteArray &callId() const { return field<0>(); }
    CallEndReason reason() const { return field<1>(); }
};

} // namespace client_server_protocol

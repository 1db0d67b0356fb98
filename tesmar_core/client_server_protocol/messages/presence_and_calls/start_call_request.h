#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// Calls a user in a room; the call id is chosen by the caller.
class StartCallRequest final
    : public FieldListMessage<StartCallRequest, NetworkMessageType::StartCallRequest,
                              MessageShape::request().withRequestIdShown(),
                              MessageField<QByteArray, "m_callId", FieldText::Hex>,
                              MessageField<qint64, "m_roomId">,
                              MessageField<qint64, "m_calleeUserId">>
{
public:
    using FieldListMessage::FieldListMessage;
    const QByteArray &callId() const { return field<0>(); }
    qint64 roomId() const { return field<1>(); }
    qint64 calleeUserId() const { return field<2>(); }
};

} // namespace client_server_protocol

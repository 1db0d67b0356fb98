#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Asks for the newest ping times of the sessions, at most m_maxPingTimesCount per session.
class PingTimesRequest final
    : public FieldListMessage<PingTimesRequest, NetworkMessageType::PingTimesRequest,
                              MessageShape::request().withRequestIdShown(),
                              MessageField<qint32, "m_maxPingTimesCount">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint32 maxPingTimesCount() const { return field<0>(); }
};

} // namespace client_server_protocol

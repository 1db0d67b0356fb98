#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/omittable_field.h"

namespace client_server_protocol {

// Keeps the connection alive and measures its round trip. A list may end before the round trip
// time, which then reads as 0.
class PingRequest final
    : public FieldListMessage<
          PingRequest, NetworkMessageType::PingRequest,
          MessageShape::request().withRequestIdShown(),
          MessageField<qint64, "m_clientTimestampUtcInMillis">,
          OmittableField<MessageField<qint16, "m_previousRoundTripTimeInMillis">>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 clientTimestampUtcInMillis() const { return field<0>(); }
    qint16 previousRoundTripTimeInMillis() const { return field<1>(); }
};

} // namespace client_server_protocol

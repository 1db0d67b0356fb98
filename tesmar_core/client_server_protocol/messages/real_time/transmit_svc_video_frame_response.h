#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Answers a camera frame with the server's clock; there is no error element.
class TransmitSvcVideoFrameResponse final
    : public FieldListMessage<TransmitSvcVideoFrameResponse,
                              NetworkMessageType::TransmitSvcVideoFrameResponse,
                              MessageShape::response().withRequestIdShown().withErrorShown(),
                              MessageField<qint64, "m_serverUtcTimestampInMillis">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 serverUtcTimestampInMillis() const { return field<0>(); }
};

} // namespace client_server_protocol

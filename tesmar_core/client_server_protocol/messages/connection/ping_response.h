#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/omittable_field.h"

namespace client_server_protocol {

// The answer to PingRequest; the error does not travel. A list may end before the server's
// timestamp, which then reads as 0; a response built from an error holds both timestamps 0.
class PingResponse final
    : public FieldListMessage<
          PingResponse, NetworkMessageType::PingResponse,
          MessageShape::response().withRequestIdShown().withErrorShown().withFailureConstructor(),
          MessageField<qint64, "m_clientTimestampUtcInMillis">,
          OmittableField<MessageField<qint64, "m_serverTimestampUtcInMillis">>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 clientTimestampUtcInMillis() const { return field<0>(); }
    qint64 serverTimestampUtcInMillis() const { return field<1>(); }
};

} // namespace client_server_protocol

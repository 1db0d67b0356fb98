#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// The requests about one call: [Int32 request id, ByteArray call id], read by index. An empty
// call id is read like any other. The debug text shows the request id and the call id as
// lower-case hexadecimal digits. A class is
//   class XCallRequest final : public CallIdRequest<XCallRequest, NetworkMessageType::XCallRequest>
//   { public: using CallIdRequest::CallIdRequest; };
template <class Derived, NetworkMessageType::Value TypeValue>
class CallIdRequest
    : public FieldListMessage<Derived, TypeValue, MessageShape::request().withRequestIdShown(),
                              MessageField<QByteArray, "m_callId", FieldText::Hex>>
{
public:
    using CallIdRequest::FieldListMessage::FieldListMessage;

    const QByteArray &callId() const { return this->template field<0>(); }
};

} // namespace client_server_protocol

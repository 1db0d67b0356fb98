#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// The messages that carry one id after the head of their shape: a request is [Int32 request id,
// Int64 id], an event [Int64 id]; the null message holds 0. The debug text shows the id under
// IdName, not the request id. A class is
//   class XRequest final : public SingleIdRequest<XRequest, NetworkMessageType::XRequest, "m_xId">
//   { public: using SingleIdMessage::SingleIdMessage; qint64 xId() const { return id(); } };
template <class Derived, NetworkMessageType::Value TypeValue, MessageShape Shape, FieldName IdName>
class SingleIdMessage
    : public FieldListMessage<Derived, TypeValue, Shape, MessageField<qint64, IdName>>
{
public:
    using SingleIdMessage::FieldListMessage::FieldListMessage;

protected:
    qint64 id() const { return this->template field<0>(); }
};

template <class Derived, NetworkMessageType::Value TypeValue, FieldName IdName>
using SingleIdRequest = SingleIdMessage<Derived, TypeValue, MessageShape::request(), IdName>;

template <class Derived, NetworkMessageType::Value TypeValue, FieldName IdName>
using SingleIdEvent = SingleIdMessage<Derived, TypeValue, MessageShape::event(), IdName>;

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// The requests that carry one id: [Int32 request id, Int64 id]. The debug text shows the id
// under IdName, not the request id. A class is
//   class XRequest final : public SingleIdRequest<XRequest, NetworkMessageType::XRequest, "m_xId">
//   { public: using SingleIdRequest::SingleIdRequest; qint64 xId() const { return id(); } };
template <class Derived, NetworkMessageType::Value TypeValue, FieldName IdName>
class SingleIdRequest : public FieldListMessage<Derived, TypeValue, MessageShape::request(),
                                                MessageField<qint64, IdName>>
{
public:
    using SingleIdRequest::FieldListMessage::FieldListMessage;

protected:
    qint64 id() const { return this->template field<0>(); }
};

} // namespace client_server_protocol

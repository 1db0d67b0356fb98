#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QString>

namespace client_server_protocol {

// The requests that carry an id and a name: [Int32 request id, Int64 id, String name]. An
// empty name is read like any other. The debug text shows both under IdName and NameName, not
// the request id. A class is
//   class XRequest final
//       : public IdAndNameRequest<XRequest, NetworkMessageType::XRequest, "m_xId", "m_xName">
//   { public: using IdAndNameRequest::IdAndNameRequest; ...accessors over id() and name() };
template <class Derived, NetworkMessageType::Value TypeValue, FieldName IdName, FieldName NameName>
class IdAndNameRequest
    : public FieldListMessage<Derived, TypeValue, MessageShape::request(),
                              MessageField<qint64, IdName>, MessageField<QString, NameName>>
{
public:
    using IdAndNameRequest::FieldListMessage::FieldListMessage;

protected:
    qint64 id() const { return this->template field<0>(); }
    const QString &name() const { return this->template field<1>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// The events that carry one id: [Int64 id], read by index; the null event holds 0. The debug
// text shows the id under IdName. A class is
//   class XDeletedEvent final
//       : public SingleIdEvent<XDeletedEvent, NetworkMessageType::XDeletedEvent, "m_xId">
//   { public: using SingleIdEvent::SingleIdEvent; qint64 xId() const { return id(); } };
template <class Derived, NetworkMessageType::Value TypeValue, FieldName IdName>
class SingleIdEvent : public FieldListMessage<Derived, TypeValue, MessageShape::event(),
                                              MessageField<qint64, IdName>>
{
public:
    using SingleIdEvent::FieldListMessage::FieldListMessage;

protected:
    qint64 id() const { return this->template field<0>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// The events whose whole content is two 64-bit integers: [Int64 first, Int64 second], read by
// index. The debug text shows both under FirstName and SecondName. A class is
//   class XEvent final
//       : public TwoInt64Event<XEvent, NetworkMessageType::XEvent, "m_xId", "m_yId">
//   { public: using TwoInt64Event::TwoInt64Event; ...accessors over first() and second() };
template <class Derived, NetworkMessageType::Value TypeValue, FieldName FirstName,
          FieldName SecondName>
class TwoInt64Event
    : public FieldListMessage<Derived, TypeValue, MessageShape::event(),
                              MessageField<qint64, FirstName>, MessageField<qint64, SecondName>>
{
public:
    using TwoInt64Event::FieldListMessage::FieldListMessage;

protected:
    qint64 first() const { return this->template field<0>(); }
    qint64 second() const { return this->template field<1>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"

namespace client_server_protocol {

// The events that carry one record: [ByteArray record], read by index. The record travels in
// its NestedValueBytes form; empty bytes are the null record, and bytes that cannot be read fail
// the event. With HasEmptySecondElement an empty ByteArray follows, which is never read. The
// debug text shows the record's own text under RecordName. A class is
//   class XCreatedEvent final
//       : public RecordEvent<XCreatedEvent, NetworkMessageType::XCreatedEvent, X,
//                            "m_x.toString()", false>
//   { public: using RecordEvent::RecordEvent; ...accessor over record() };
template <class Derived, NetworkMessageType::Value TypeValue, class Record, FieldName RecordName,
          bool HasEmptySecondElement>
class RecordEvent
    : public FieldListMessage<Derived, TypeValue,
                              MessageShape::event().withEmptyTrailingElement(HasEmptySecondElement),
                              NestedField<Record, RecordName>>
{
public:
    using RecordEvent::FieldListMessage::FieldListMessage;

protected:
    const Record &record() const { return this->template field<0>(); }
};

} // namespace client_server_protocol

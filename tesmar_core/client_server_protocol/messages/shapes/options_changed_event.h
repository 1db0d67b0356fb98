#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"

namespace client_server_protocol {

// The events that carry one option record of the server: [ByteArray record], read in sequence.
// The record is read by its own fromByteArray: a record that cannot be read gives the null
// record in a valid event. The debug text shows the record's own text under OptionsName. A class
// is
//   class XOptionsChangedEvent final
//       : public OptionsChangedEvent<XOptionsChangedEvent,
//                                    NetworkMessageType::XOptionsChangedEvent, XOptions,
//                                    "m_xOptions.toString()", false>
//   { public: using OptionsChangedEvent::OptionsChangedEvent; ...accessor over options() };
// Records that hold a secret pass carriesSecrets = true: a malformed list is then logged by the
// shape of its elements only.
template <class Derived, NetworkMessageType::Value TypeValue, class Options, FieldName OptionsName,
          bool carriesSecrets>
class OptionsChangedEvent
    : public FieldListMessage<Derived, TypeValue,
                              MessageShape::event().withArgsDumpRedacted(carriesSecrets),
                              RecordBytesField<Options, OptionsName>>
{
public:
    using OptionsChangedEvent::FieldListMessage::FieldListMessage;

protected:
    const Options &options() const { return this->template field<0>(); }
};

} // namespace client_server_protocol

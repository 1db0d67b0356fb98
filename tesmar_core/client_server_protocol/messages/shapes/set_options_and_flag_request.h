#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// The requests that replace one option record of the server and say whether the secret inside
// it replaces the stored one: [Int32 request id, ByteArray record, Bool flag], read in sequence.
// The record is read by its own fromByteArray: a record that cannot be read gives the null
// record, not a null request. The debug text has no null flag: it shows the request id, the
// record's own text under OptionsName and the flag under FlagName. A malformed list is logged by
// the shape of its elements only, as the record holds a secret. A class is
//   class SetXRequest final
//       : public SetOptionsAndFlagRequest<SetXRequest, NetworkMessageType::SetXRequest, XOptions,
//                                         "m_xOptions.toString()", "m_changeXPassword">
//   { public: using SetOptionsAndFlagRequest::SetOptionsAndFlagRequest; ...accessors };
template <class Derived, NetworkMessageType::Value TypeValue, class Options, FieldName OptionsName,
          FieldName FlagName>
class SetOptionsAndFlagRequest
    : public FieldListMessage<Derived, TypeValue,
                              MessageShape::request()
                                  .withNullText(MessageShape::NullText::None)
                                  .withRequestIdShown()
                                  .withArgsDumpRedacted(),
                              RecordBytesField<Options, OptionsName>, MessageField<bool, FlagName>>
{
public:
    using SetOptionsAndFlagRequest::FieldListMessage::FieldListMessage;

protected:
    const Options &options() const { return this->template field<0>(); }
    bool flag() const { return this->template field<1>(); }
};

} // namespace client_server_protocol

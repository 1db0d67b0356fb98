#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/options_field.h"

namespace client_server_protocol {

// The shape of the requests that replace one option record of the server:
// [Int32 request id, ByteArray record]. The record is read by its own fromByteArray: a record
// that cannot be read gives the null record, not a null request. A class of this shape is
//   class SetXRequest final
//       : public SetOptionsRequest<SetXRequest, NetworkMessageType::SetXRequest, XOptions, false>
//   {
//   public:
//       using SetOptionsRequest::SetOptionsRequest;
//       static constexpr const char *kOptionsItemName = "m_xOptions.toString()";
//   };
// Records that hold a secret pass carriesSecrets = true: a malformed list is then logged by the
// shape of its elements only.
template <class Derived, NetworkMessageType::Value TypeValue, class Options, bool carriesSecrets>
class SetOptionsRequest : public FieldListMessage<Derived, TypeValue,
                                                  MessageShape::request()
                                                      .withNullText(MessageShape::NullText::None)
                                                      .withRequestIdShown()
                                                      .withArgsDumpRedacted(carriesSecrets),
                                                  OptionsField<Derived, Options>>
{
public:
    using SetOptionsRequest::FieldListMessage::FieldListMessage;

    const Options &options() const { return this->template field<0>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/options_field.h"

namespace client_server_protocol {

// The shape of the responses that carry one option record of the server:
// [Int32 request id, ByteArray error, ByteArray record]. The record is read by its own
// fromByteArray: a record that cannot be read gives the null record, not a null response.
// A class of this shape is
//   class XResponse final
//       : public OptionsResponse<XResponse, NetworkMessageType::XResponse, XOptions, false>
//   {
//   public:
//       using OptionsResponse::OptionsResponse;
//       static constexpr const char *kOptionsItemName = "m_xOptions.toString()";
//   };
// Records that hold a secret pass carriesSecrets = true: a malformed list is then logged by the
// shape of its elements only.
template <class Derived, NetworkMessageType::Value TypeValue, class Options, bool carriesSecrets>
class OptionsResponse
    : public FieldListMessage<
          Derived, TypeValue,
          MessageShape::response().withErrorElement().withRequestIdShown().withArgsDumpRedacted(
              carriesSecrets),
          OptionsField<Derived, Options>>
{
public:
    using OptionsResponse::FieldListMessage::FieldListMessage;

    const Options &options() const { return this->template field<0>(); }
};

} // namespace client_server_protocol

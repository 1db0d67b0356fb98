#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "records/flat_set.h"

namespace client_server_protocol {

// The requests that carry an id and a set of ids: [Int32 request id, Int64 id, Int64List ids].
// The list is read into the set, sorted and without repeats, and written in that order. The
// debug text shows the request id when IsRequestIdPrinted, then both under IdName and IdSetName.
// A class is
//   class XRequest final : public IdAndIdSetRequest<XRequest, NetworkMessageType::XRequest,
//                                                   "m_roomId", "m_userIds", true>
//   { public: using IdAndIdSetRequest::IdAndIdSetRequest; ...accessors over id() and ids() };
template <class Derived, NetworkMessageType::Value TypeValue, FieldName IdName, FieldName IdSetName,
          bool IsRequestIdPrinted>
class IdAndIdSetRequest
    : public FieldListMessage<
          Derived, TypeValue, MessageShape::request().withRequestIdShown(IsRequestIdPrinted),
          MessageField<qint64, IdName>, MessageField<FlatSet<qint64>, IdSetName>>
{
public:
    using IdAndIdSetRequest::FieldListMessage::FieldListMessage;

protected:
    qint64 id() const { return this->template field<0>(); }
    const FlatSet<qint64> &ids() const { return this->template field<1>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"

namespace client_server_protocol {

// The responses that carry one created record: [Int32 request id, ByteArray error, ByteArray
// record]. The record travels in its NestedValueBytes form; empty bytes are the null record, and
// bytes that cannot be read fail the response. The debug text shows the record's own text under
// RecordName. A class is
//   class XResponse final
//       : public ErrorAndRecordResponse<XResponse, NetworkMessageType::XResponse, X,
//                                       "m_createdX.toString()">
//   { public: using ErrorAndRecordResponse::ErrorAndRecordResponse; ...accessor over record() };
template <class Derived, NetworkMessageType::Value TypeValue, class Record, FieldName RecordName>
class ErrorAndRecordResponse
    : public FieldListMessage<Derived, TypeValue,
                              MessageShape::response().withErrorElement().withRequestIdShown(),
                              NestedField<Record, RecordName>>
{
public:
    using ErrorAndRecordResponse::FieldListMessage::FieldListMessage;

protected:
    const Record &record() const { return this->template field<0>(); }
};

} // namespace client_server_protocol

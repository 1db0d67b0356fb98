#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/optional_field.h"

#include <type_traits>

namespace client_server_protocol {

// The responses that carry the id a write produced: [Int32 request id, ByteArray error,
// Int64 id], read in sequence. A failure holds NullId, as does the null response. With
// IsIdOptional a missing or mistyped id reads as NullId without a log line; otherwise it fails
// the response. The debug text shows the id under IdName. A class is
//   class XResponse final : public ErrorAndIdResponse<XResponse, NetworkMessageType::XResponse,
//                                                     "m_createdXId", -1, false>
//   { public: using ErrorAndIdResponse::ErrorAndIdResponse; ...accessor over id() };
template <class Derived, NetworkMessageType::Value TypeValue, FieldName IdName, qint64 NullId,
          bool IsIdOptional>
class ErrorAndIdResponse
    : public FieldListMessage<
          Derived, TypeValue,
          MessageShape::response().withErrorElement().withRequestIdShown().withFailureConstructor(),
          std::conditional_t<IsIdOptional,
                             OptionalField<MessageField<qint64, IdName, FieldText::Value, NullId>>,
                             MessageField<qint64, IdName, FieldText::Value, NullId>>>
{
public:
    using ErrorAndIdResponse::FieldListMessage::FieldListMessage;
    // A success.
    ErrorAndIdResponse(qint32 requestId, qint64 id)
        : ErrorAndIdResponse::FieldListMessage(requestId, ResponseError(), id)
    {
    }

protected:
    qint64 id() const { return this->template field<0>(); }
};

} // namespace client_server_protocol

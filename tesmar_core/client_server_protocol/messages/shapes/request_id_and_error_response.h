#pragma once

#include "messages/shapes/field_list_message.h"

namespace client_server_protocol {

// The shape of the responses that carry only the request id and the error:
// [Int32 request id, ByteArray error]. A class of this shape is
//   class XResponse final
//       : public RequestIdAndErrorResponse<XResponse, NetworkMessageType::XResponse>
//   { public: using RequestIdAndErrorResponse::RequestIdAndErrorResponse; };
template <class Derived, NetworkMessageType::Value TypeValue>
class RequestIdAndErrorResponse
    : public FieldListMessage<Derived, TypeValue,
                              MessageShape::response().withErrorElement().withRequestIdShown()>
{
public:
    using RequestIdAndErrorResponse::FieldListMessage::FieldListMessage;
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"

namespace client_server_protocol {

// The shape of the requests that carry only their request id: [Int32 request id].
// A class of this shape is
//   class XRequest final : public RequestIdOnlyRequest<XRequest, NetworkMessageType::XRequest>
//   { public: using RequestIdOnlyRequest::RequestIdOnlyRequest; };
template <class Derived, NetworkMessageType::Value TypeValue>
class RequestIdOnlyRequest
    : public FieldListMessage<Derived, TypeValue, MessageShape::request().withRequestIdShown()>
{
public:
    using RequestIdOnlyRequest::FieldListMessage::FieldListMessage;
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// The requests about another user and a room: [Int32 request id, Int64 room id, Int64 user id],
// the room first, read by index. The debug text shows the request id, the room id and the user
// id under UserIdName. A class is
//   class XRequest final
//       : public RoomIdAndUserIdRequest<XRequest, NetworkMessageType::XRequest, "m_xUserId">
//   { public: using RoomIdAndUserIdRequest::RoomIdAndUserIdRequest; ...accessor over userId() };
template <class Derived, NetworkMessageType::Value TypeValue, FieldName UserIdName>
class RoomIdAndUserIdRequest
    : public FieldListMessage<Derived, TypeValue, MessageShape::request().withRequestIdShown(),
                              MessageField<qint64, "m_roomId">, MessageField<qint64, UserIdName>>
{
public:
    using RoomIdAndUserIdRequest::FieldListMessage::FieldListMessage;

    qint64 roomId() const { return this->template field<0>(); }

protected:
    qint64 userId() const { return this->template field<1>(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// The requests about one user in one room: [Int32 request id, Int64 user id, Int64 room id],
// the user first. The debug text shows both ids, not the request id. A class is
//   class XRequest final
//       : public UserIdAndRoomIdRequest<XRequest, NetworkMessageType::XRequest>
//   { public: using UserIdAndRoomIdRequest::UserIdAndRoomIdRequest; };
template <class Derived, NetworkMessageType::Value TypeValue>
class UserIdAndRoomIdRequest
    : public FieldListMessage<Derived, TypeValue, MessageShape::request(),
                              MessageField<qint64, "m_userId">, MessageField<qint64, "m_roomId">>
{
public:
    using UserIdAndRoomIdRequest::FieldListMessage::FieldListMessage;

    qint64 userId() const { return this->template field<0>(); }
    qint64 roomId() const { return this->template field<1>(); }
};

} // namespace client_server_protocol

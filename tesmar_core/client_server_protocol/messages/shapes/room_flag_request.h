#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/final_element_field.h"
#include "messages/shapes/message_field.h"

#include <type_traits>

namespace client_server_protocol {

// The requests that set one flag of a room: [Int32 request id, Int64 room id, Bool flag].
// With IsFlagOnlyInThreeElements the Bool is read only from a list of exactly three elements,
// and any other count gives the flag false; otherwise the Bool is always required. The debug
// text shows the room id and the flag under FlagName, not the request id. A class is
//   class XRequest final
//       : public RoomFlagRequest<XRequest, NetworkMessageType::XRequest, "m_isX", true>
//   { public: using RoomFlagRequest::RoomFlagRequest; bool isX() const { return flag(); } };
template <class Derived, NetworkMessageType::Value TypeValue, FieldName FlagName,
          bool IsFlagOnlyInThreeElements>
class RoomFlagRequest
    : public FieldListMessage<Derived, TypeValue, MessageShape::request(),
                              MessageField<qint64, "m_roomId">,
                              std::conditional_t<IsFlagOnlyInThreeElements,
                                                 FinalElementField<MessageField<bool, FlagName>, 0>,
                                                 MessageField<bool, FlagName>>>
{
public:
    using RoomFlagRequest::FieldListMessage::FieldListMessage;

    qint64 roomId() const { return this->template field<0>(); }

protected:
    bool flag() const { return this->template field<1>(); }
};

} // namespace client_server_protocol

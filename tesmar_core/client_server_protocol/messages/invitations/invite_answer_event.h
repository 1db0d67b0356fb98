#pragma once

#include "messages/shapes/two_int64_event.h"

namespace client_server_protocol {

// Tells the sender of an invitation how the recipient answered it: [Int64 room id, Int64
// recipient user id]. Each answer is its own message type.
template <NetworkMessageType::Value TypeValue>
class InviteAnswerEvent final
    : public TwoInt64Event<InviteAnswerEvent<TypeValue>, TypeValue, "m_roomId", "m_recipientUserId">
{
public:
    using InviteAnswerEvent::TwoInt64Event::TwoInt64Event;

    qint64 roomId() const { return this->first(); }
    qint64 recipientUserId() const { return this->second(); }
};

} // namespace client_server_protocol

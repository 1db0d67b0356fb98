#pragma once

#include "messages/shapes/two_int64_event.h"

namespace client_server_protocol {

// Tells the clients that a user stopped sharing the screen in a room.
class ScreenSharingFinishedEvent final
    : public TwoInt64Event<ScreenSharingFinishedEvent,
                           NetworkMessageType::ScreenSharingFinishedEvent, "m_roomId",
                           "m_screenPublisherUserId">
{
public:
    using TwoInt64Event::TwoInt64Event;
    qint64 roomId() const { return first(); }
    qint64 screenPublisherUserId() const { return second(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/single_id_message.h"

namespace client_server_protocol {

// A client stopped sharing its screen in a room.
class NotifyScreenSharingFinishedCommand final
    : public SingleIdEvent<NotifyScreenSharingFinishedCommand,
                           NetworkMessageType::NotifyScreenSharingFinishedCommand, "m_roomId">
{
public:
    using SingleIdMessage::SingleIdMessage;
    qint64 roomId() const { return id(); }
};

} // namespace client_server_protocol

#pragma once

#include "messages/shapes/record_event.h"
#include "sessions/user_session_info.h"

namespace client_server_protocol {

// The information of a session of the receiving user changed. Empty bytes are the null information.
class UserSessionInfoUpdatedEvent final
    : public RecordEvent<UserSessionInfoUpdatedEvent,
                         NetworkMessageType::UserSessionInfoUpdatedEvent, UserSessionInfo,
                         "m_userSessionInfo", false>
{
public:
    using RecordEvent::RecordEvent;
    const UserSessionInfo &userSessionInfo() const { return record(); }
};

} // namespace client_server_protocol

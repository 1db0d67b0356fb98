#pragma once

#include "messages/shapes/record_event.h"
#include "sessions/user_session_info.h"

namespace client_server_protocol {

// A session of the receiving user was created. Empty bytes are the null information.
class UserSessionCreatedEvent final
    : public RecordEvent<UserSessionCreatedEvent, NetworkMessageType::UserSessionCreatedEvent,
                         UserSessionInfo, "m_userSessionInfo", false>
{
public:
    using RecordEvent::RecordEvent;
    const UserSessionInfo &userSessionInfo() const { return record(); }
};

} // namespace client_server_protocol

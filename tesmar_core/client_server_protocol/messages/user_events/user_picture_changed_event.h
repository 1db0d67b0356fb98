#pragma once

#include "messages/shapes/record_event.h"
#include "records/user_picture.h"

namespace client_server_protocol {

// A user's picture was set, changed or removed (a removed one has empty image data). Empty
// picture bytes are the null picture and a valid event.
class UserPictureChangedEvent final
    : public RecordEvent<UserPictureChangedEvent, NetworkMessageType::UserPictureChangedEvent,
                         UserPicture, "m_userPicture.toString()", false>
{
public:
    using RecordEvent::RecordEvent;
    const UserPicture &userPicture() const { return record(); }
};

} // namespace client_server_protocol

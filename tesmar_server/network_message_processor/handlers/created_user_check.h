#pragma once

#include "records/user.h"

namespace network_message_processor_impl {

// Whether the user read back under the new id is the one just created: the engine refuses an id
// it already has (logged, nothing stored), and the user found then is somebody else.
inline bool isCreatedUser(const User &readBack, const User &created)
{
    return !readBack.isNull() && readBack.userName() == created.userName() &&
           readBack.createdUtcMillis() == created.createdUtcMillis();
}

} // namespace network_message_processor_impl

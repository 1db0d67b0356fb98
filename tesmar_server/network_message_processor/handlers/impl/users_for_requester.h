#pragma once

#include "records/user.h"
#include "records/user_set.h"

#include <QList>

class Engine;

namespace network_message_processor_impl {

// The users as they may leave the server for the requester: without password hashes, and
// without the personal details of others unless he may see them.
UserSet usersForRequester(Engine *engine, qint64 requesterId, QList<User> users);

} // namespace network_message_processor_impl

#pragma once

#include <QList>
#include <QtGlobal>

class TesmarServer;
class UserSession;

namespace network_message_processor_impl {

// Every session of every user who shares a room with the user, the user's own included.
QList<UserSession *> mutualRoomUserSessions(TesmarServer *context, qint64 userId);

} // namespace network_message_processor_impl

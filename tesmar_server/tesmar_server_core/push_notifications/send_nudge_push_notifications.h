#pragma once

#include "records/flat_set.h"

#include <QtGlobal>

class ServerContext;
class UserSession;

// Pushes a nudge at once to every session of the room's members that has a device token and
// belongs to one of the targets; the push sender drops them while pushes are disabled.
void sendNudgePushNotifications(ServerContext *server, qint64 roomId, qint64 senderUserId,
                                const FlatSet<qint64> &targetUserIds);
void sendNudgePushNotification(ServerContext *server, qint64 roomId, qint64 senderUserId,
                               UserSession *userSession);

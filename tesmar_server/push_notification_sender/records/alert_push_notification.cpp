#include "records/alert_push_notification.h"

#include "engine.h"
#include "users/user_engine.h"

QString AlertPushNotification::displayNameOf(Engine *engine, qint64 userId)
{
    const User user = engine->userEngine()->userById(userId);
    return user.isNull() ? QStringLiteral("Unknown User") : user.displayName();
}

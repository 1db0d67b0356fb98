#pragma once

#include "records/user.h"

#include <QDateTime>

namespace network_message_processor_impl {

// The stored user with the given fields, the same id and creation time, modified now.
inline User changedUser(const User &stored, const QString &userName, const QString &passwordHash,
                        UserStatus status, bool isAdmin, const UserProperties &properties)
{
    return User(stored.userId(), userName, passwordHash, status, isAdmin, properties,
                stored.createdUtcMillis(), QDateTime::currentMSecsSinceEpoch());
}

// The stored user with a new password (in its stored form) and the forced-change flag.
inline User userWithPassword(const User &stored, const QString &password, bool isForcedToChange)
{
    UserProperties properties = stored.properties();
    properties.setIsUserForcedToChangeItsPassword(isForcedToChange);
    return changedUser(stored, stored.userName(), User::calculatePasswordHash(password),
                       stored.status(), stored.isAdmin(), properties);
}

} // namespace network_message_processor_impl

#pragma once

#include "targeted_permission_watcher.h"

#include <QList>

// Adding a user to several public rooms: the first room that may not be added decides.
class AddUserToPublicRoomsPermissionWatcher
    : public TargetedPermissionWatcher<AddUserToPublicRoomsPermissionWatcher, qint64, QList<qint64>>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 targetUserId,
                             const QList<qint64> &roomIds);
};

#pragma once

#include "enums/user_status.h"
#include "targeted_permission_watcher.h"

#include <QList>

// Setting another user's status, for active administrators, from one of the accepted current
// statuses along an allowed transition.
class SetUserStatusPermissionWatcher
    : public TargetedPermissionWatcher<SetUserStatusPermissionWatcher, qint64, QList<UserStatus>,
                                       UserStatus>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 targetUserId,
                             const QList<UserStatus> &acceptedCurrentUserStatuses,
                             const UserStatus &newUserStatus);
};

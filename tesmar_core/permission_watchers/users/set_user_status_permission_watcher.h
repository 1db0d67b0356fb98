#pragma once

#include "enums/user_status.h"
#include "permission_watcher.h"

#include <QList>

// Setting another user's status, for active administrators, from one of the accepted current
// statuses along an allowed transition.
class SetUserStatusPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    SetUserStatusPermissionWatcher(qint64 targetUserId,
                                   const QList<UserStatus> &acceptedCurrentUserStatuses,
                                   const UserStatus &newUserStatus, qint64 requesterUserId,
                                   Engine *engine, QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_targetUserId;
    const QList<UserStatus> m_acceptedCurrentUserStatuses;
    const UserStatus m_newUserStatus;
};

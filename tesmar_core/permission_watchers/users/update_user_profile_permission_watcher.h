#pragma once

#include "permission_watcher.h"

// Changing a user's profile fields or picture: one's own, or anybody's for active
// administrators, unless the user is being deleted.
class UpdateUserProfilePermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    UpdateUserProfilePermissionWatcher(qint64 targetUserId, qint64 requesterUserId, Engine *engine,
                                       QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_targetUserId;
};

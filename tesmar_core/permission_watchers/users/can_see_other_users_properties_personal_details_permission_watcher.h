#pragma once

#include "permission_watcher.h"

// Seeing the personal details of other users: active administrators, and users whose global
// permissions allow it.
class CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher(qint64 requesterUserId,
                                                               Engine *engine, QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;
};

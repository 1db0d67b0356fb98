#pragma once

#include "permission_watcher.h"

// Searching users: active users while the server lets users create some kind of room, active
// administrators always.
class SearchUserPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    SearchUserPermissionWatcher(qint64 requesterUserId, Engine *engine, QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;
};

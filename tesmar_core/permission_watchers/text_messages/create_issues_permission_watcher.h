#pragma once

#include "permission_watcher.h"

// Creating issues in the main thread of a room.
class CreateIssuesPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    CreateIssuesPermissionWatcher(qint64 roomId, bool isInDiscussion, qint64 requesterUserId,
                                  Engine *engine, QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_roomId;
    const bool m_isInDiscussion;
};

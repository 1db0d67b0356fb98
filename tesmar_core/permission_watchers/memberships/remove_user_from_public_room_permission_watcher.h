#pragma once

#include "permission_watcher.h"

// Removing a member from a public room: by those who moderate it, or by the member himself
// where he may leave by himself; the last moderator stays.
class RemoveUserFromPublicRoomPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    RemoveUserFromPublicRoomPermissionWatcher(qint64 targetUserId, qint64 roomId,
                                              qint64 requesterUserId, Engine *engine,
                                              QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_targetUserId;
    const qint64 m_roomId;
};

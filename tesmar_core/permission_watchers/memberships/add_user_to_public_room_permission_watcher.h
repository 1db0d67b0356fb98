#pragma once

#include "permission_watcher.h"

// Adding a user to a public room he is not in: by those who moderate it, or by the user
// himself where he may join by himself.
class AddUserToPublicRoomPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    AddUserToPublicRoomPermissionWatcher(qint64 targetUserId, qint64 roomId, qint64 requesterUserId,
                                         Engine *engine, QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_targetUserId;
    const qint64 m_roomId;
};

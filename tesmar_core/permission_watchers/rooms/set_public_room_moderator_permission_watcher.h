#pragma once

#include "targeted_permission_watcher.h"

// Giving a member of a public room the moderator role or taking it away: for the room's
// moderators and its members who are active administrators; never the last moderator's role.
class SetPublicRoomModeratorPermissionWatcher
    : public TargetedPermissionWatcher<SetPublicRoomModeratorPermissionWatcher, qint64, qint64,
                                       bool>
{
    Q_OBJECT

public:
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 roomId, qint64 targetUserId,
                             bool isModerator);
};

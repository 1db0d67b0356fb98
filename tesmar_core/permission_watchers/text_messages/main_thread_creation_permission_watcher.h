#pragma once

#include "targeted_permission_watcher.h"

// A watcher of the class Derived over creating issues (CanCreateIssues) or meetings
// (CanCreateMeetings) in a room: denied in a discussion, else granted exactly when the
// requester's effective permission there is Granted.
template <typename Derived, RoomPermissions::Permission permission>
class MainThreadCreationPermissionWatcher : public TargetedPermissionWatcher<Derived, qint64, bool>
{
    static_assert(permission == RoomPermissions::CanCreateIssues ||
                  permission == RoomPermissions::CanCreateMeetings);

public:
    using TargetedPermissionWatcher<Derived, qint64, bool>::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 roomId, bool isInDiscussion)
    {
        if (isInDiscussion)
            return PermissionWatcher::denied(
                permission == RoomPermissions::CanCreateIssues
                    ? QStringLiteral("Creating issues in discussion is forbidden")
                    : QStringLiteral("Creating meetings in discussion is forbidden"));
        return PermissionWatcher::grantedWhen(
            watcher.requesterRoomPermissions(roomId).state(permission));
    }
};

#pragma once

#include "targeted_permission_watcher.h"

// A watcher of the class Derived over one room: granted exactly when the requester's effective
// permission there is Granted.
template <typename Derived, RoomPermissions::Permission permission>
class RoomPermissionStateWatcher : public TargetedPermissionWatcher<Derived, qint64>
{
public:
    using TargetedPermissionWatcher<Derived, qint64>::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 roomId)
    {
        return PermissionWatcher::grantedWhen(
            watcher.requesterRoomPermissions(roomId).state(permission));
    }
};

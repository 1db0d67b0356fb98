#include "memberships/add_user_to_public_rooms_permission_watcher.h"

#include "memberships/add_user_to_public_room_permission_watcher.h"

AddUserToPublicRoomsPermissionWatcher::AddUserToPublicRoomsPermissionWatcher(
    qint64 targetUserId, const QList<qint64> &roomIds, qint64 requesterUserId, Engine *engine,
    QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_targetUserId(targetUserId)
    , m_roomIds(roomIds)
{
    update();
}

PermissionWatcher *AddUserToPublicRoomsPermissionWatcher::clone(QObject *parent) const
{
    return new AddUserToPublicRoomsPermissionWatcher(m_targetUserId, m_roomIds, requesterUserId(),
                                                     engine(), parent);
}

Permission AddUserToPublicRoomsPermissionWatcher::determinePermission() const
{
    for (qint64 roomId : m_roomIds) {
        Permission permission =
            nestedPermission<AddUserToPublicRoomPermissionWatcher>(m_targetUserId, roomId);
        if (!permission.isGranted())
            return permission;
    }
    return granted();
}

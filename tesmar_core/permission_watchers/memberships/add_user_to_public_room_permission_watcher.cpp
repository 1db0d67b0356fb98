#include "memberships/add_user_to_public_room_permission_watcher.h"

#include "memberships/can_user_self_add_to_room_permission_watcher.h"
#include "rooms/moderate_public_room_permission_watcher.h"

AddUserToPublicRoomPermissionWatcher::AddUserToPublicRoomPermissionWatcher(
    qint64 targetUserId, qint64 roomId, qint64 requesterUserId, Engine *engine, QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_targetUserId(targetUserId)
    , m_roomId(roomId)
{
    update();
}

PermissionWatcher *AddUserToPublicRoomPermissionWatcher::clone(QObject *parent) const
{
    return new AddUserToPublicRoomPermissionWatcher(m_targetUserId, m_roomId, requesterUserId(),
                                                    engine(), parent);
}

Permission AddUserToPublicRoomPermissionWatcher::determinePermission() const
{
    const bool mayModerate =
        nestedPermission<ModeratePublicRoomPermissionWatcher>(m_roomId).isGranted();
    if (!mayModerate &&
        (m_targetUserId != requesterUserId() ||
         !nestedPermission<CanUserSelfAddToRoomPermissionWatcher>(m_roomId).isGranted()))
        return denied();
    if (userById(m_targetUserId).isNull())
        return denied(QStringLiteral("User is not exists"));
    const Room room = roomById(m_roomId);
    if (room.isNull())
        return denied(QStringLiteral("Room is not exists"));
    if (room.roomType() != RoomType::Public)
        return denied(QStringLiteral("RoomType is not Public"));
    if (!membership(m_targetUserId, m_roomId).isNull())
        return denied(QStringLiteral("User is already in Room"));
    return granted();
}

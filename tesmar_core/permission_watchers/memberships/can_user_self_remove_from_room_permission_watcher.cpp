#include "memberships/can_user_self_remove_from_room_permission_watcher.h"

#include "engine_error_texts.h"

CanUserSelfRemoveFromRoomPermissionWatcher::CanUserSelfRemoveFromRoomPermissionWatcher(
    qint64 roomId, qint64 requesterUserId, Engine *engine, QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_roomId(roomId)
{
    update();
}

PermissionWatcher *CanUserSelfRemoveFromRoomPermissionWatcher::clone(QObject *parent) const
{
    return new CanUserSelfRemoveFromRoomPermissionWatcher(m_roomId, requesterUserId(), engine(),
                                                          parent);
}

Permission CanUserSelfRemoveFromRoomPermissionWatcher::determinePermission() const
{
    const Room room = roomById(m_roomId);
    if (room.isNull())
        return denied(roomNotFoundErrorText(m_roomId));
    if (room.roomType() != RoomType::Public)
        return denied(QStringLiteral("Only RoomType::Public is allowed"));
    if (isRoomModerator(m_roomId) || isRequesterActiveAdmin())
        return granted();
    return Permission(room.properties().canUserSelfRemoveFromThisRoom(), QString());
}

#include "memberships/can_user_self_add_to_room_permission_watcher.h"

#include "engine_error_texts.h"

CanUserSelfAddToRoomPermissionWatcher::CanUserSelfAddToRoomPermissionWatcher(qint64 roomId,
                                                                             qint64 requesterUserId,
                                                                             Engine *engine,
                                                                             QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_roomId(roomId)
{
    update();
}

PermissionWatcher *CanUserSelfAddToRoomPermissionWatcher::clone(QObject *parent) const
{
    return new CanUserSelfAddToRoomPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

Permission CanUserSelfAddToRoomPermissionWatcher::determinePermission() const
{
    const Room room = roomById(m_roomId);
    if (room.isNull())
        return denied(roomNotFoundErrorText(m_roomId));
    if (room.roomType() != RoomType::Public)
        return denied(QStringLiteral("Only RoomType::Public is allowed"));
    if (isRequesterActiveAdmin())
        return granted();
    return Permission(room.properties().canUserSelfAddToThisRoom(), QString());
}

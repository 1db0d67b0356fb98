#include "rooms/clone_public_room_permission_watcher.h"

#include "engine_error_texts.h"

ClonePublicRoomPermissionWatcher::ClonePublicRoomPermissionWatcher(qint64 roomId,
                                                                   qint64 requesterUserId,
                                                                   Engine *engine, QObject *parent)
    : CreatePublicRoomPermissionWatcher(requesterUserId, engine, parent)
    , m_roomId(roomId)
{
    update();
}

PermissionWatcher *ClonePublicRoomPermissionWatcher::clone(QObject *parent) const
{
    return new ClonePublicRoomPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

Permission ClonePublicRoomPermissionWatcher::determinePermission() const
{
    const Room room = roomById(m_roomId);
    if (room.isNull())
        return denied(roomNotFoundErrorText(m_roomId));
    if (room.roomType() != RoomType::Public)
        return denied(QStringLiteral("Only Public room can be cloned"));
    UserToRoomRelation relation;
    if (std::optional<Permission> denial = checkMembership(requesterUserId(), m_roomId, &relation))
        return *denial;
    return CreatePublicRoomPermissionWatcher::determinePermission();
}

#include "rooms/delete_room_permission_watcher.h"

#include "engine_error_texts.h"

DeleteRoomPermissionWatcher::DeleteRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId,
                                                         Engine *engine, QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_roomId(roomId)
{
    update();
}

PermissionWatcher *DeleteRoomPermissionWatcher::clone(QObject *parent) const
{
    return new DeleteRoomPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

Permission DeleteRoomPermissionWatcher::determinePermission() const
{
    User user;
    if (std::optional<Permission> denial =
            checkActiveRequester(&user, userStatusMustBeActiveText()))
        return *denial;
    const Room room = roomById(m_roomId);
    if (room.isNull())
        return denied(roomNotFoundErrorText(m_roomId));
    if (isActiveAdmin(user))
        return granted();
    UserToRoomRelation relation;
    if (std::optional<Permission> denial = checkMembership(requesterUserId(), m_roomId, &relation))
        return *denial;
    if (room.roomType() == RoomType::Private || relation.properties().isModerator())
        return granted();
    return denied(QStringLiteral("Moderator or admin rights required"));
}

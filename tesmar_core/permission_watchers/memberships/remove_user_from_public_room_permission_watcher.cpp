#include "memberships/remove_user_from_public_room_permission_watcher.h"

#include "engine.h"
#include "memberships/can_user_self_remove_from_room_permission_watcher.h"
#include "rooms/moderate_public_room_permission_watcher.h"
#include "rooms/user_to_room_relation_engine.h"

RemoveUserFromPublicRoomPermissionWatcher::RemoveUserFromPublicRoomPermissionWatcher(
    qint64 targetUserId, qint64 roomId, qint64 requesterUserId, Engine *engine, QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_targetUserId(targetUserId)
    , m_roomId(roomId)
{
    update();
}

PermissionWatcher *RemoveUserFromPublicRoomPermissionWatcher::clone(QObject *parent) const
{
    return new RemoveUserFromPublicRoomPermissionWatcher(m_targetUserId, m_roomId,
                                                         requesterUserId(), engine(), parent);
}

Permission RemoveUserFromPublicRoomPermissionWatcher::determinePermission() const
{
    const bool isSelf = m_targetUserId == requesterUserId();
    if (!isSelf && !nestedPermission<ModeratePublicRoomPermissionWatcher>(m_roomId).isGranted())
        return denied();
    UserToRoomRelation relation;
    if (std::optional<Permission> denial = checkMembership(m_targetUserId, m_roomId, &relation))
        return *denial;
    if (relation.properties().isModerator() &&
        engine()->userToRoomRelationEngine()->moderatorIdsByRoomId(m_roomId).size() < 2)
        return denied(QStringLiteral("Removing last Moderator from Public Room is forbidden"));
    if (isSelf &&
        !nestedPermission<CanUserSelfRemoveFromRoomPermissionWatcher>(m_roomId).isGranted())
        return denied();
    return granted();
}

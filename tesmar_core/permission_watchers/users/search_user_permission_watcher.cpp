#include "users/search_user_permission_watcher.h"

#include "engine.h"
#include "server_properties/server_property_engine.h"

SearchUserPermissionWatcher::SearchUserPermissionWatcher(qint64 requesterUserId, Engine *engine,
                                                         QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
{
    update();
}

PermissionWatcher *SearchUserPermissionWatcher::clone(QObject *parent) const
{
    return new SearchUserPermissionWatcher(requesterUserId(), engine(), parent);
}

Permission SearchUserPermissionWatcher::determinePermission() const
{
    User user;
    if (std::optional<Permission> denial =
            checkActiveRequester(&user, userStatusMustBeActiveText()))
        return *denial;
    if (user.isAdmin())
        return granted();
    const GlobalPermissions basic = engine()->serverPropertyEngine()->basicGlobalPermissions();
    if (basic.canCreatePrivateRoom() != PermissionState::Denied ||
        basic.canCreatePublicRoom() != PermissionState::Denied)
        return granted();
    return denied(QStringLiteral("Denied in PermissionConfig."));
}

#include "users/search_user_permission_watcher.h"

#include "engine.h"
#include "server_properties/server_property_engine.h"

Permission SearchUserPermissionWatcher::decide(const PermissionWatcher &watcher)
{
    User user;
    if (std::optional<Permission> denial = watcher.checkActiveRequester(&user))
        return *denial;
    if (user.isAdmin())
        return granted();
    const GlobalPermissions basic =
        watcher.engine()->serverPropertyEngine()->basicGlobalPermissions();
    if (basic.canCreatePrivateRoom() != PermissionState::Denied ||
        basic.canCreatePublicRoom() != PermissionState::Denied)
        return granted();
    return denied(QStringLiteral("Denied in PermissionConfig."));
}

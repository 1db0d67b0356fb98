#include "users/can_renew_web_api_access_token_permission_watcher.h"

#include "effective_permissions.h"

Permission CanRenewWebApiAccessTokenPermissionWatcher::decide(const PermissionWatcher &watcher,
                                                              qint64 targetUserId)
{
    if (watcher.isRequesterActiveAdmin())
        return granted();
    if (targetUserId == watcher.requesterUserId())
        return grantedWhen(effectiveGlobalPermissions(watcher.requesterUserId(), watcher.engine())
                               .canRenewWebApiAccessToken());
    return denied();
}

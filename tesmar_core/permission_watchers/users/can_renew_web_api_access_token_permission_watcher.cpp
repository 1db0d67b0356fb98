#include "users/can_renew_web_api_access_token_permission_watcher.h"

#include "effective_permissions.h"

CanRenewWebApiAccessTokenPermissionWatcher::CanRenewWebApiAccessTokenPermissionWatcher(
    qint64 targetUserId, qint64 requesterUserId, Engine *engine, QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_targetUserId(targetUserId)
{
    update();
}

PermissionWatcher *CanRenewWebApiAccessTokenPermissionWatcher::clone(QObject *parent) const
{
    return new CanRenewWebApiAccessTokenPermissionWatcher(m_targetUserId, requesterUserId(),
                                                          engine(), parent);
}

Permission CanRenewWebApiAccessTokenPermissionWatcher::determinePermission() const
{
    if (isRequesterActiveAdmin())
        return granted();
    if (m_targetUserId == requesterUserId())
        return grantedWhen(
            effectiveGlobalPermissions(requesterUserId(), engine()).canRenewWebApiAccessToken());
    return denied();
}

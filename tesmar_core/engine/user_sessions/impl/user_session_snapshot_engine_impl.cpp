#include "user_sessions/impl/user_session_snapshot_engine_impl.h"

#include "dao/user_dao.h"
#include "dao/user_session_snapshot_dao.h"
#include "engine.h"
#include "storage_cache.h"

namespace engine_impl {

QList<UserSessionSnapshot> UserSessionSnapshotEngineImpl::takeAllUserSessionSnapshots()
{
    UserSessionSnapshotDao *dao = m_storageCache->userSessionSnapshotDao();
    const QList<UserSessionSnapshot> snapshots = dao->allUserSessionSnapshots();
    dao->deleteAllUserSessionSnapshots();
    return snapshots;
}

void UserSessionSnapshotEngineImpl::replaceAllUserSessionSnapshots(
    const QList<UserSessionSnapshot> &snapshots)
{
    UserSessionSnapshotDao *dao = m_storageCache->userSessionSnapshotDao();
    dao->deleteAllUserSessionSnapshots();
    if (snapshots.isEmpty())
        return;
    // Storing snapshots changes no user, so one read serves the whole list.
    const FlatSet<qint64> userIds = m_storageCache->userDao()->selectAllUsers().userIds();
    for (const UserSessionSnapshot &snapshot : snapshots) {
        if (userIds.contains(snapshot.userId()))
            dao->insertUserSessionSnapshot(snapshot);
    }
}

void UserSessionSnapshotEngineImpl::saveUserSessionSnapshot(const UserSessionSnapshot &snapshot)
{
    UserSessionSnapshotDao *dao = m_storageCache->userSessionSnapshotDao();
    dao->deleteUserSessionSnapshotByUserSessionId(snapshot.userSessionId());
    if (!m_storageCache->userDao()->findUserByUserId(snapshot.userId()).isNull())
        dao->insertUserSessionSnapshot(snapshot);
}

void UserSessionSnapshotEngineImpl::deleteUserSessionSnapshot(const QByteArray &userSessionId)
{
    m_storageCache->userSessionSnapshotDao()->deleteUserSessionSnapshotByUserSessionId(
        userSessionId);
}

} // namespace engine_impl

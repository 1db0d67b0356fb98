#include "server_state/impl/user_session_snapshot_dao_impl.h"
#include "plumbing/impl/dao_impl_needs.h"
#include "plumbing/impl/dao_query.h"
#include "util/byte_array_util.h"

#include <QDebug>
#include <QVariant>

namespace storage_impl {

UserSessionSnapshotDaoImpl::UserSessionSnapshotDaoImpl(DaoImplNeeds *needs)
    : m_needs(needs)
{
    m_needs->execSqlQuery(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS USER_SESSION_SNAPSHOT (USER_SESSION_ID TEXT PRIMARY KEY, "
        "USER_ID INTEGER NOT NULL, PROPERTIES BLOB NOT NULL, LAST_ACCESSED_BY_CLIENT_UTC_MILLIS "
        "INTEGER NOT NULL, FOREIGN KEY (USER_ID) REFERENCES USER (USER_ID))"));
}

QList<UserSessionSnapshot> UserSessionSnapshotDaoImpl::allUserSessionSnapshots() const
{
    QSqlQuery &query = execPrepared(m_needs, "SELECT * FROM USER_SESSION_SNAPSHOT", STORAGE_HERE);
    return readRecordList<QList<UserSessionSnapshot>>(query, fromRow, STORAGE_HERE);
}

void UserSessionSnapshotDaoImpl::insertUserSessionSnapshot(const UserSessionSnapshot &snapshot)
{
    execPrepared(m_needs,
                 "INSERT INTO USER_SESSION_SNAPSHOT (USER_SESSION_ID, USER_ID, PROPERTIES, "
                 "LAST_ACCESSED_BY_CLIENT_UTC_MILLIS) VALUES (?, ?, ?, ?)",
                 STORAGE_HERE, snapshot.userSessionId().toHex(), snapshot.userId(),
                 snapshot.properties().toByteArray(), snapshot.lastAccessedByClientUtcMillis())
        .finish();
}

void UserSessionSnapshotDaoImpl::deleteUserSessionSnapshotByUserSessionId(
    const QByteArray &userSessionId)
{
    execPrepared(m_needs, "DELETE FROM USER_SESSION_SNAPSHOT WHERE USER_SESSION_ID = ?",
                 STORAGE_HERE, userSessionId.toHex())
        .finish();
}

void UserSessionSnapshotDaoImpl::deleteAllUserSessionSnapshots()
{
    execPrepared(m_needs, "DELETE FROM USER_SESSION_SNAPSHOT", STORAGE_HERE).finish();
}

UserSessionSnapshot UserSessionSnapshotDaoImpl::fromRow(const QSqlQuery &query)
{
    const QString userSessionIdStr = query.value(0).toString();
    QByteArray userSessionId;
    if (!ByteArrayUtil::fromHex(userSessionIdStr.toUtf8(), &userSessionId)) {
        // Even a damaged id may be most of a credential: its length only.
        qCritical() << "Cannot parse userSessionIdStr:" << userSessionIdStr.size();
    }
    return UserSessionSnapshot(
        userSessionId, query.value(1).toLongLong(),
        UserSessionSnapshotProperties::fromByteArray(query.value(2).toByteArray()),
        query.value(3).toLongLong());
}

} // namespace storage_impl

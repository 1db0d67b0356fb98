#include "users/impl/user_dao_impl.h"
#include "plumbing/impl/dao_impl_needs.h"
#include "plumbing/impl/dao_query.h"
#include "plumbing/impl/entity_id_counter_dao_impl.h"

#include <QVariant>

namespace storage_impl {

UserDaoImpl::UserDaoImpl(DaoImplNeeds *needs)
    : m_needs(needs)
{
    m_needs->execSqlQuery(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS USER (USER_ID INTEGER PRIMARY KEY, USER_NAME TEXT UNIQUE NOT "
        "NULL, PASSWORD_HASH TEXT NOT NULL, ACCOUNT_STATUS INTEGER NOT NULL, IS_ADMIN INTEGER NOT "
        "NULL, PROPERTIES BLOB, CREATED_UTC_MILLIS INTEGER NOT NULL, LAST_MODIFIED_UTC_MILLIS "
        "INTEGER NOT NULL)"));
    m_needs->createIndexesIfNotExists(QStringLiteral("USER"),
                                      {QStringLiteral("USER_NAME"), QStringLiteral("IS_ADMIN")});
}

qint64 UserDaoImpl::nextUserId()
{
    return m_needs->entityIdCounterDao()->nextEntityId(EntityType::User);
}

void UserDaoImpl::insertOrReplaceUser(const User &user)
{
    // An update in place rather than INSERT OR REPLACE: a replace would delete the row of
    // another user who holds the same name.
    // A null text would be bound as NULL, which the column refuses; no hash is stored empty.
    execPrepared(
        m_needs,
        "INSERT INTO USER (USER_ID, USER_NAME, PASSWORD_HASH, ACCOUNT_STATUS, IS_ADMIN, "
        "PROPERTIES, CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT(USER_ID) DO UPDATE SET USER_NAME = excluded.USER_NAME, PASSWORD_HASH = "
        "excluded.PASSWORD_HASH, ACCOUNT_STATUS = excluded.ACCOUNT_STATUS, IS_ADMIN = "
        "excluded.IS_ADMIN, PROPERTIES = excluded.PROPERTIES, CREATED_UTC_MILLIS = "
        "excluded.CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS = "
        "excluded.LAST_MODIFIED_UTC_MILLIS",
        STORAGE_HERE, user.userId(), user.userName(),
        user.passwordHash().isNull() ? QStringLiteral("") : user.passwordHash(),
        user.status().toInt(), user.isAdmin(), user.properties().toByteArray(),
        user.createdUtcMillis(), user.lastModifiedUtcMillis());
}

void UserDaoImpl::deleteUserByUserId(qint64 userId)
{
    execPrepared(m_needs, "DELETE FROM USER WHERE USER_ID = ?", STORAGE_HERE, userId);
}

User UserDaoImpl::findUserByUserId(qint64 userId)
{
    QSqlQuery &query =
        execPrepared(m_needs, "SELECT * FROM USER WHERE USER_ID = ?", STORAGE_HERE, userId);
    return readRecord<User>(query, rowToUser, STORAGE_HERE);
}

User UserDaoImpl::findUserByUserName(const QString &userName)
{
    QSqlQuery &query =
        execPrepared(m_needs, "SELECT * FROM USER WHERE USER_NAME = ?", STORAGE_HERE, userName);
    return readRecord<User>(query, rowToUser, STORAGE_HERE);
}

UserSet UserDaoImpl::selectAllUsers()
{
    QSqlQuery &query =
        execPrepared(m_needs, "SELECT * FROM USER ORDER BY USER_ID ASC", STORAGE_HERE);
    return readRecords<UserSet>(query, rowToUser, STORAGE_HERE);
}

UserSet UserDaoImpl::selectUsersByAdminRole(bool isAdmin)
{
    QSqlQuery *query =
        isAdmin
            ? m_needs->preparedQuery("SELECT * FROM USER WHERE IS_ADMIN != 0 ORDER BY USER_ID ASC")
            : m_needs->preparedQuery("SELECT * FROM USER WHERE IS_ADMIN = 0 ORDER BY USER_ID ASC");
    executeQuery(*query, STORAGE_HERE);
    return readRecords<UserSet>(*query, rowToUser, STORAGE_HERE);
}

User UserDaoImpl::rowToUser(const QSqlQuery &query)
{
    return User(query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                UserStatus::fromInt(query.value(3).toInt()), query.value(4).toBool(),
                UserProperties::fromByteArray(query.value(5).toByteArray()),
                query.value(6).toLongLong(), query.value(7).toLongLong());
}

} // namespace storage_impl

#include "rooms/impl/user_to_room_relation_dao_impl.h"

#include "logging/log_level_gate.h"
#include "plumbing/impl/dao_impl_needs.h"
#include "plumbing/impl/dao_query.h"
#include "util/text_util.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QVariant>

namespace storage_impl {

namespace {

constexpr qint64 ProgressStep = 50000;

} // namespace

UserToRoomRelationDaoImpl::UserToRoomRelationDaoImpl(DaoImplNeeds *needs)
    : m_needs(needs)
{
    m_needs->execSqlQuery(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS USER_TO_ROOM_RELATION (USER_ID INTEGER NOT NULL, ROOM_ID "
        "INTEGER NOT NULL, PROPERTIES BLOB, PRIMARY KEY (USER_ID, ROOM_ID), FOREIGN KEY (USER_ID) "
        "REFERENCES USER (USER_ID), FOREIGN KEY (ROOM_ID) REFERENCES ROOM (ROOM_ID))"));
    m_needs->createIndexesIfNotExists(QStringLiteral("USER_TO_ROOM_RELATION"),
                                      {QStringLiteral("USER_ID"), QStringLiteral("ROOM_ID")});
}

void UserToRoomRelationDaoImpl::insertOrReplaceUserToRoomRelation(
    const UserToRoomRelation &relation)
{
    execPrepared(m_needs,
                 "INSERT OR REPLACE INTO USER_TO_ROOM_RELATION "
                 "(USER_ID, ROOM_ID, PROPERTIES) VALUES (?, ?, ?)",
                 STORAGE_HERE, relation.userId(), relation.roomId(),
                 relation.properties().toByteArray());
}

void UserToRoomRelationDaoImpl::deleteUserToRoomRelationByUserIdAndRoomId(qint64 userId,
                                                                          qint64 roomId)
{
    execPrepared(m_needs, "DELETE FROM USER_TO_ROOM_RELATION WHERE USER_ID = ? AND ROOM_ID = ?",
                 STORAGE_HERE, userId, roomId);
}

UserToRoomRelationSet UserToRoomRelationDaoImpl::selectUserToRoomRelationsByUserId(qint64 userId)
{
    QSqlQuery &query = execPrepared(
        m_needs, "SELECT * FROM USER_TO_ROOM_RELATION WHERE USER_ID = ? ORDER BY ROOM_ID ASC",
        STORAGE_HERE, userId);
    return readRecords<UserToRoomRelationSet>(query, rowToUserToRoomRelation, STORAGE_HERE);
}

UserToRoomRelationSet UserToRoomRelationDaoImpl::selectUserToRoomRelationsByRoomId(qint64 roomId)
{
    QSqlQuery &query = execPrepared(
        m_needs, "SELECT * FROM USER_TO_ROOM_RELATION WHERE ROOM_ID = ? ORDER BY USER_ID ASC",
        STORAGE_HERE, roomId);
    return readRecords<UserToRoomRelationSet>(query, rowToUserToRoomRelation, STORAGE_HERE);
}

UserToRoomRelationSet
UserToRoomRelationDaoImpl::selectUserToRoomRelationsByRoomIds(const FlatSet<qint64> &roomIds)
{
    QSqlQuery query =
        execWithIdList(m_needs, "SELECT * FROM USER_TO_ROOM_RELATION WHERE ROOM_ID IN (", roomIds,
                       QStringLiteral(") ORDER BY USER_ID ASC, ROOM_ID ASC"), STORAGE_HERE);
    return readRecords<UserToRoomRelationSet>(query, rowToUserToRoomRelation, STORAGE_HERE);
}

UserToRoomRelationSet UserToRoomRelationDaoImpl::selectAllUserToRoomRelations()
{
    const qint64 total = count();
    KELVO_DEBUG() << "Reading" << total << "user-to-room relations...";
    QElapsedTimer stopwatch;
    stopwatch.start();
    QSqlQuery &query = execPrepared(
        m_needs, "SELECT * FROM USER_TO_ROOM_RELATION ORDER BY USER_ID ASC, ROOM_ID ASC",
        STORAGE_HERE);
    UserToRoomRelationSet relations;
    while (query.next()) {
        relations.insert(rowToUserToRoomRelation(query));
        const qint64 size = relations.size();
        if (size % ProgressStep == 0 || size == total)
            KELVO_DEBUG() << size << "-" << percentText(double(size), double(total));
    }
    raiseOnQueryError(query, STORAGE_HERE);
    query.finish();
    KELVO_DEBUG() << "Done. Read" << relations.size() << "user-to-room relations in"
                  << stopwatch.elapsed() << "millis.";
    return relations;
}

UserToRoomRelation UserToRoomRelationDaoImpl::findUserToRoomRelationByUserIdAndRoomId(qint64 userId,
                                                                                      qint64 roomId)
{
    QSqlQuery &query = execPrepared(
        m_needs, "SELECT * FROM USER_TO_ROOM_RELATION WHERE USER_ID = ? AND ROOM_ID = ?",
        STORAGE_HERE, userId, roomId);
    return readRecord<UserToRoomRelation>(query, rowToUserToRoomRelation, STORAGE_HERE);
}

FlatSet<qint64> UserToRoomRelationDaoImpl::userIdsByMutualRooms(qint64 userId)
{
    QSqlQuery &query = execPrepared(
        m_needs,
        "SELECT DISTINCT t1.USER_ID AS uid FROM USER_TO_ROOM_RELATION AS t1 INNER JOIN "
        "USER_TO_ROOM_RELATION AS t2 ON t1.ROOM_ID = t2.ROOM_ID WHERE t2.USER_ID = ? ORDER BY uid "
        "ASC",
        STORAGE_HERE, userId);
    QList<qint64> userIds;
    while (query.next())
        userIds.append(query.value(0).toLongLong());
    raiseOnQueryError(query, STORAGE_HERE);
    query.finish();
    return FlatSet<qint64>(userIds);
}

qint64 UserToRoomRelationDaoImpl::count()
{
    QSqlQuery &query =
        execPrepared(m_needs, "SELECT COUNT (*) FROM USER_TO_ROOM_RELATION", STORAGE_HERE);
    return readNumber(query, 0, STORAGE_HERE);
}

UserToRoomRelation UserToRoomRelationDaoImpl::rowToUserToRoomRelation(const QSqlQuery &query)
{
    return UserToRoomRelation(
        query.value(0).toLongLong(), query.value(1).toLongLong(),
        UserToRoomRelationProperties::fromByteArray(query.value(2).toByteArray()));
}

} // namespace storage_impl

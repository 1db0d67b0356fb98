#include "rooms/impl/room_dao_impl.h"
#include "plumbing/impl/dao_impl_needs.h"
#include "plumbing/impl/dao_query.h"
#include "plumbing/impl/entity_id_counter_dao_impl.h"

#include <QVariant>

namespace storage_impl {

RoomDaoImpl::RoomDaoImpl(DaoImplNeeds *needs)
    : m_needs(needs)
{
    m_needs->execSqlQuery(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS ROOM (ROOM_ID INTEGER PRIMARY KEY, ROOM_TYPE INTEGER NOT NULL, "
        "ROOM_NAME TEXT, PROPERTIES BLOB, CREATED_UTC_MILLIS INTEGER NOT NULL, "
        "LAST_MODIFIED_UTC_MILLIS INTEGER NOT NULL)"));
}

qint64 RoomDaoImpl::nextRoomId()
{
    return m_needs->entityIdCounterDao()->nextEntityId(EntityType::Room);
}

void RoomDaoImpl::insertOrReplaceRoom(const Room &room)
{
    execPrepared(m_needs,
                 "INSERT OR REPLACE INTO ROOM (ROOM_ID, ROOM_TYPE, ROOM_NAME, PROPERTIES, "
                 "CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, ?, ?, ?, ?)",
                 STORAGE_HERE, room.roomId(), room.roomType().toInt(), room.roomName(),
                 room.properties().toByteArray(), room.createdUtcMillis(),
                 room.lastModifiedUtcMillis());
}

Room RoomDaoImpl::findRoomByRoomId(qint64 roomId)
{
    QSqlQuery &query =
        execPrepared(m_needs, "SELECT * FROM ROOM WHERE ROOM_ID = ?", STORAGE_HERE, roomId);
    return readRecord<Room>(query, rowToRoom, STORAGE_HERE);
}

RoomSet RoomDaoImpl::selectAllRooms()
{
    QSqlQuery &query =
        execPrepared(m_needs, "SELECT * FROM ROOM ORDER BY ROOM_ID ASC", STORAGE_HERE);
    return readRecords<RoomSet>(query, rowToRoom, STORAGE_HERE);
}

void RoomDaoImpl::deleteRoomByRoomId(qint64 roomId)
{
    execPrepared(m_needs, "DELETE FROM ROOM WHERE ROOM_ID = ?", STORAGE_HERE, roomId);
}

Room RoomDaoImpl::rowToRoom(const QSqlQuery &query)
{
    return Room(query.value(0).toLongLong(), RoomType::fromInt(query.value(1).toInt()),
                query.value(2).toString(),
                RoomProperties::fromByteArray(query.value(3).toByteArray()),
                query.value(4).toLongLong(), query.value(5).toLongLong());
}

} // namespace storage_impl

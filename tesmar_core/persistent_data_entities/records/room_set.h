#pragma once

#include "records/flat_set.h"
#include "records/room.h"
#include "records/sorted_record_set.h"

#include <QList>
#include <QString>

namespace record_sets_impl {
struct RoomIdOf {
    qint64 operator()(const Room &room) const { return room.roomId(); }
};
} // namespace record_sets_impl

// Rooms kept sorted by id, one per id.
class RoomSet : public SortedRecordSet<RoomSet, Room, record_sets_impl::RoomIdOf>
{
public:
    using SortedRecordSet::SortedRecordSet;

    // A null room when there is none.
    Room roomById(qint64 roomId) const { return recordByKey(roomId); }
    void remove(qint64 roomId) { removeByKey(roomId); }
    FlatSet<qint64> roomIds() const { return keys(); }

    const QList<Room> &rooms() const { return records(); }

    // Ids in any order, repeats and unknown ids allowed.
    RoomSet roomsByRoomIds(const QList<qint64> &roomIds) const;

    QString toString() const;
};

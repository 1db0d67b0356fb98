#pragma once

#include "records/flat_set.h"
#include "records/sorted_record_set.h"
#include "records/user_to_room_relation.h"

#include <QList>
#include <QMap>
#include <QString>

#include <utility>

namespace record_sets_impl {
struct UserIdAndRoomIdOf {
    std::pair<qint64, qint64> operator()(const UserToRoomRelation &relation) const
    {
        return {relation.userId(), relation.roomId()};
    }
};
} // namespace record_sets_impl

// Relations kept sorted by (user id, room id), one per pair.
class UserToRoomRelationSet : public SortedRecordSet<UserToRoomRelationSet, UserToRoomRelation,
                                                     record_sets_impl::UserIdAndRoomIdOf>
{
public:
    using SortedRecordSet::SortedRecordSet;

    // A null relation when there is none.
    UserToRoomRelation relation(qint64 userId, qint64 roomId) const
    {
        return recordByKey({userId, roomId});
    }
    void remove(qint64 userId, qint64 roomId) { removeByKey({userId, roomId}); }
    FlatSet<qint64> userIds() const;
    FlatSet<qint64> roomIds() const;
    // Each room id of the set to the ids of its users.
    QMap<qint64, FlatSet<qint64>> roomIdToUserIdsMap() const;

    const QList<UserToRoomRelation> &relations() const { return records(); }

    QString toString() const;
};

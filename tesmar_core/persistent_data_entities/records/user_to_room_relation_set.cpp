#include "records/user_to_room_relation_set.h"

#include <QStringList>

FlatSet<qint64> UserToRoomRelationSet::userIds() const
{
    QList<qint64> ids;
    ids.reserve(relations().size());
    for (const UserToRoomRelation &relation : relations()) {
        ids.append(relation.userId());
    }
    return FlatSet<qint64>(std::move(ids));
}

FlatSet<qint64> UserToRoomRelationSet::roomIds() const
{
    QList<qint64> ids;
    ids.reserve(relations().size());
    for (const UserToRoomRelation &relation : relations()) {
        ids.append(relation.roomId());
    }
    return FlatSet<qint64>(std::move(ids));
}

QMap<qint64, FlatSet<qint64>> UserToRoomRelationSet::roomIdToUserIdsMap() const
{
    QMap<qint64, FlatSet<qint64>> result;
    for (const UserToRoomRelation &relation : relations()) {
        result[relation.roomId()].insert(relation.userId());
    }
    return result;
}

QString UserToRoomRelationSet::toString() const
{
    QStringList items;
    for (const UserToRoomRelation &relation : relations()) {
        items.append(QString::number(relation.userId()) + ':' + QString::number(relation.roomId()) +
                     ':' + relation.properties().toString());
    }
    return QStringLiteral("UserToRoomRelationSet[") + items.join(QStringLiteral(", ")) + ']';
}

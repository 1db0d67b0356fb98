#include "records/room_set.h"

#include <QStringList>

RoomSet RoomSet::roomsByRoomIds(const QList<qint64> &roomIds) const
{
    return filtered([&](const Room &room) { return roomIds.contains(room.roomId()); });
}

QString RoomSet::toString() const
{
    QStringList items;
    for (const Room &room : rooms()) {
        items.append(room.toString());
    }
    return QStringLiteral("RoomSet[") + items.join(QStringLiteral(", ")) + ']';
}

#include "network_message_util.h"

#include "byte_array_util.h"

#include <QDebug>
#include <QtEndian>

namespace client_server_protocol_impl {

namespace {

constexpr qsizetype kRawInt64Size = 8;
constexpr qsizetype kRawPairSize = 2 * kRawInt64Size;
constexpr qsizetype kPresenceRecordSize = kRawInt64Size + 1;

qint64 rawInt64At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<qint64>(bytes.constData() + offset);
}

} // namespace

ArgList NetworkMessageUtil::toArgs(const QMap<qint64, QByteArray> &map)
{
    ArgList args;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        args.appendInt64(it.key());
        args.appendByteArray(it.value());
    }
    return args;
}

QByteArray NetworkMessageUtil::toByteArray(const QMap<qint64, QByteArray> &map)
{
    return toArgs(map).toByteArray();
}

bool NetworkMessageUtil::fromArgs(const ArgList &args, QMap<qint64, QByteArray> *map)
{
    QMap<qint64, QByteArray> result;
    for (qint64 index = 0; index < args.count(); index += 2) {
        qint64 key = 0;
        QByteArray value;
        if (!args.getInt64(index, &key) || !args.getByteArray(index + 1, &value)) {
            qCritical() << "Wrong args:" << args.toString();
            return false;
        }
        result.insert(key, value);
    }
    *map = result;
    return true;
}

bool NetworkMessageUtil::fromByteArray(const QByteArray &bytes, QMap<qint64, QByteArray> *map)
{
    ArgList args;
    if (!ArgList::fromByteArray(bytes, &args)) {
        qCritical() << "Cannot create args";
        return false;
    }
    if (args.count() % 2 != 0) {
        qCritical() << "Wrong args:" << args.toString();
        return false;
    }
    return fromArgs(args, map);
}

QByteArray NetworkMessageUtil::toByteArray(const QMap<qint64, qint64> &map)
{
    QByteArray bytes;
    bytes.reserve(map.size() * kRawPairSize);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        appendRawInt64(bytes, it.key());
        appendRawInt64(bytes, it.value());
    }
    return bytes;
}

bool NetworkMessageUtil::fromByteArray(const QByteArray &bytes, QMap<qint64, qint64> *map)
{
    if (bytes.length() % kRawInt64Size != 0) {
        qCritical() << "Invalid byteArray.length():" << bytes.length();
        return false;
    }
    // From the end: in the writer's ascending order every key goes in front of the map
    // without a search, and of two equal keys the one nearer the start wins.
    QMap<qint64, qint64> result;
    for (qsizetype end = bytes.length(); end >= kRawPairSize; end -= kRawPairSize) {
        const qint64 key = rawInt64At(bytes, end - kRawPairSize);
        const qint64 value = rawInt64At(bytes, end - kRawInt64Size);
        if (result.isEmpty() || key < result.firstKey()) {
            result.insert(result.cbegin(), key, value);
        } else {
            result.insert(key, value);
        }
    }
    *map = result;
    return true;
}

QByteArray NetworkMessageUtil::presenceStatusesToByteArray(const QMap<qint64, PresenceStatus> &map)
{
    QByteArray bytes;
    bytes.reserve(map.size() * kPresenceRecordSize);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        appendRawInt64(bytes, it.key());
        appendRawInt8(bytes, qint8(it.value().toInt()));
    }
    return bytes;
}

bool NetworkMessageUtil::presenceStatusesFromByteArray(const QByteArray &bytes,
                                                       QMap<qint64, PresenceStatus> *map)
{
    QMap<qint64, PresenceStatus> result;
    for (qsizetype offset = 0; offset + kPresenceRecordSize <= bytes.length();
         offset += kPresenceRecordSize) {
        const qint64 userId = rawInt64At(bytes, offset);
        const qint8 statusValue = qint8(bytes.at(offset + kRawInt64Size));
        result.insert(userId, PresenceStatus::fromInt(statusValue));
    }
    *map = result;
    return true;
}

QByteArray NetworkMessageUtil::toByteArray(const UserToRoomRelation &relation)
{
    ArgList args;
    args.appendInt64(relation.userId());
    args.appendInt64(relation.roomId());
    args.appendByteArray(relation.properties().toByteArray());
    return args.toByteArray();
}

bool NetworkMessageUtil::fromByteArray(const QByteArray &bytes, UserToRoomRelation *relation)
{
    ArgList args;
    if (!ArgList::fromByteArray(bytes, &args)) {
        qCritical() << "Cannot create args";
        return false;
    }
    qint64 userId = 0;
    qint64 roomId = 0;
    QByteArray properties;
    if (!args.getInt64(0, &userId) || !args.getInt64(1, &roomId) ||
        !args.getByteArray(2, &properties)) {
        qCritical() << "Wrong args:" << args.toString();
        return false;
    }
    *relation =
        UserToRoomRelation(userId, roomId, UserToRoomRelationProperties::fromByteArray(properties));
    return true;
}

QByteArray NetworkMessageUtil::toByteArray(const QList<UserToRoomRelation> &relations)
{
    ArgList args;
    for (const UserToRoomRelation &relation : relations) {
        args.appendByteArray(toByteArray(relation));
    }
    return args.toByteArray();
}

bool NetworkMessageUtil::fromByteArray(const QByteArray &bytes,
                                       QList<UserToRoomRelation> *relations)
{
    ArgList args;
    if (!ArgList::fromByteArray(bytes, &args)) {
        qCritical() << "Cannot create args";
        return false;
    }
    QList<UserToRoomRelation> result;
    for (qint64 index = 0; index < args.count(); ++index) {
        QByteArray relationBytes;
        UserToRoomRelation relation;
        if (!args.getByteArray(index, &relationBytes) || !fromByteArray(relationBytes, &relation)) {
            qCritical() << "Wrong args:" << args.toString();
            return false;
        }
        result.append(relation);
    }
    *relations = result;
    return true;
}

} // namespace client_server_protocol_impl

#pragma once

#include "values/arg_list.h"

#include <QByteArray>
#include <QHash>
#include <QtGlobal>

namespace storage_cache_impl {

// Byte forms of the hashes kept in the cache snapshot: ArgLists of key and value pairs, with
// no header or count, in hash order.
class StorageCacheUtil
{
public:
    using FlatHash = QHash<qint64, QByteArray>;
    using NestedHash = QHash<qint64, FlatHash>;

    // Per entry: Int64 key, ByteArray holding the flat form of the inner hash.
    static QByteArray toByteArray(const NestedHash &hash);
    // Per entry: Int64 key, ByteArray value.
    static QByteArray toByteArray(const FlatHash &hash);

    // False, with a critical log line and the hash unchanged, when a pair cannot be read;
    // bytes without any readable pair give an empty hash. A repeated key keeps its last value.
    static bool fromByteArray(const QByteArray &bytes, NestedHash *hash);
    static bool fromByteArray(const QByteArray &bytes, FlatHash *hash);

    // Per entry: Int64 key, ByteArray of encode(value).
    template <typename Value, typename Encode>
    static QByteArray pairsToByteArray(const QHash<qint64, Value> &hash, Encode encode)
    {
        ArgList list;
        for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
            list.appendInt64(it.key());
            list.appendByteArray(encode(it.value()));
        }
        return list.toByteArray();
    }
};

} // namespace storage_cache_impl

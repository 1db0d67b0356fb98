#pragma once

#include "values/arg_list.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <type_traits>

// Writes the byte form of an ArgMap straight into one buffer, for a writer that knows its keys:
// each key once, in ascending order, as ArgMap keeps them. The bytes are those of an ArgMap
// with the same values.
class ArgMapWriter
{
public:
    // Room for keyCount pairs whose values take about valueByteCount bytes in all.
    ArgMapWriter(qint64 keyCount, qint64 valueByteCount);

    void setInt8(qint16 key, qint8 value);
    void setInt64(qint16 key, qint64 value);
    void setInt64List(qint16 key, const QList<qint64> &value);
    void setByteArray(qint16 key, const QByteArray &value);
    // The value as a list of one entry.
    void setEntry(qint16 key, const ArgList &value);

    // Null when nothing was written, as for an empty map.
    QByteArray toByteArray() const
    {
        return m_pairs.byteCount() == 0 ? QByteArray() : m_pairs.toByteArray();
    }

private:
    template <typename Arg>
    void set(qint16 key, void (ArgList::*append)(Arg), std::type_identity_t<Arg> value);

    ArgList m_pairs;
    // Each value is written here first, then copied into its pair; the room stays.
    ArgList m_value;
};

#include "values/arg_map_writer.h"

ArgMapWriter::ArgMapWriter(qint64 keyCount, qint64 valueByteCount)
{
    // A pair is an Int16 entry (tag and 2 bytes) and a ByteArray entry (tag, length, bytes).
    if (keyCount > 0)
        m_pairs.reserve(2 * keyCount, keyCount * (3 + 5) + valueByteCount);
}

template <typename Arg>
void ArgMapWriter::set(qint16 key, void (ArgList::*append)(Arg), std::type_identity_t<Arg> value)
{
    (m_value.*append)(value);
    setEntry(key, m_value);
    m_value.removeLast();
}

void ArgMapWriter::setInt8(qint16 key, qint8 value)
{
    set(key, &ArgList::appendInt8, value);
}

void ArgMapWriter::setInt64(qint16 key, qint64 value)
{
    set(key, &ArgList::appendInt64, value);
}

void ArgMapWriter::setInt64List(qint16 key, const QList<qint64> &value)
{
    set(key, &ArgList::appendInt64List, value);
}

void ArgMapWriter::setByteArray(qint16 key, const QByteArray &value)
{
    set(key, &ArgList::appendByteArray, value);
}

void ArgMapWriter::setEntry(qint16 key, const ArgList &value)
{
    m_pairs.appendInt16(key);
    m_pairs.appendByteArrayOf(value);
}

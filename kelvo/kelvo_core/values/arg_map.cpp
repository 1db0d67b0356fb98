#include "values/arg_map.h"

#include "values/arg_map_writer.h"

#include <algorithm>

namespace {

template <typename Entries> auto lowerBound(Entries &entries, qint16 key)
{
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const auto &entry, qint16 k) { return entry.key < k; });
}

} // namespace

bool ArgMap::fromByteArray(const QByteArray &bytes, ArgMap *argMap)
{
    ArgList pairs;
    if (!ArgList::fromByteArray(bytes, &pairs) || pairs.count() % 2 != 0)
        return false;
    QList<Entry> values;
    values.reserve(pairs.count() / 2);
    bool isOrdered = true;
    for (qint64 i = 0; i < pairs.count(); i += 2) {
        Entry entry;
        // The value shares the blob's bytes.
        if (!pairs.getInt16(i, &entry.key) || !pairs.getByteArrayAsArgList(i + 1, &entry.value) ||
            entry.value.count() != 1)
            return false;
        isOrdered = isOrdered && (values.isEmpty() || values.constLast().key < entry.key);
        values.append(std::move(entry));
    }
    if (!isOrdered) {
        // As written by others: in any order, the last of a key holds.
        std::stable_sort(values.begin(), values.end(),
                         [](const Entry &a, const Entry &b) { return a.key < b.key; });
        QList<Entry> distinct;
        for (Entry &entry : values) {
            if (!distinct.isEmpty() && distinct.constLast().key == entry.key)
                distinct.last() = std::move(entry);
            else
                distinct.append(std::move(entry));
        }
        values = std::move(distinct);
    }
    argMap->m_values = std::move(values);
    return true;
}

QByteArray ArgMap::toByteArray() const
{
    qint64 valueByteCount = 0;
    for (const Entry &entry : m_values)
        valueByteCount += entry.value.byteCount();
    ArgMapWriter writer(m_values.size(), valueByteCount);
    for (const Entry &entry : m_values)
        writer.setEntry(entry.key, entry.value);
    return writer.toByteArray();
}

QList<ArgMap::Entry>::const_iterator ArgMap::find(qint16 key) const
{
    const auto it = lowerBound(m_values, key);
    return it != m_values.cend() && it->key == key ? it : m_values.cend();
}

template <typename T>
bool ArgMap::tryGet(qint16 key, bool (ArgList::*get)(qint64, T *) const, T *value) const
{
    const auto it = find(key);
    return it != m_values.cend() && (it->value.*get)(0, value);
}

template <typename T>
T ArgMap::get(qint16 key, bool (ArgList::*get)(qint64, T *) const, const T &defaultValue) const
{
    T value = defaultValue;
    tryGet(key, get, &value);
    return value;
}

template <typename T, typename Arg>
void ArgMap::set(qint16 key, void (ArgList::*append)(Arg), const T &value)
{
    ArgList list;
    (list.*append)(value);
    const auto it = lowerBound(m_values, key);
    if (it != m_values.end() && it->key == key)
        it->value = std::move(list);
    else
        m_values.insert(it, Entry{key, std::move(list)});
}

#define KELVO_ARG_MAP_DEFINE_ACCESSORS(Name, Type, Param)                                          \
    bool ArgMap::tryGet##Name(qint16 key, Type *value) const                                       \
    {                                                                                              \
        return tryGet(key, &ArgList::get##Name, value);                                            \
    }                                                                                              \
    Type ArgMap::get##Name(qint16 key, Param defaultValue) const                                   \
    {                                                                                              \
        return get(key, &ArgList::get##Name, defaultValue);                                        \
    }                                                                                              \
    void ArgMap::set##Name(qint16 key, Param value)                                                \
    {                                                                                              \
        set(key, &ArgList::append##Name, value);                                                   \
    }
KELVO_ARG_MAP_TYPES(KELVO_ARG_MAP_DEFINE_ACCESSORS)
#undef KELVO_ARG_MAP_DEFINE_ACCESSORS

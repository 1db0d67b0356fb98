#include "values/arg_map.h"

bool ArgMap::fromByteArray(const QByteArray &bytes, ArgMap *argMap)
{
    ArgList pairs;
    if (!ArgList::fromByteArray(bytes, &pairs) || pairs.count() % 2 != 0)
        return false;
    QMap<qint16, ArgList> values;
    for (qint64 i = 0; i < pairs.count(); i += 2) {
        qint16 key = 0;
        // The value shares the blob's bytes.
        ArgList value;
        if (!pairs.getInt16(i, &key) || !pairs.getByteArrayAsArgList(i + 1, &value) ||
            value.count() != 1)
            return false;
        values[key] = std::move(value);
    }
    argMap->m_values = std::move(values);
    return true;
}

QByteArray ArgMap::toByteArray() const
{
    ArgList pairs;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        pairs.appendInt16(it.key());
        pairs.appendByteArrayOf(it.value());
    }
    return pairs.toByteArray();
}

template <typename T>
bool ArgMap::tryGet(qint16 key, bool (ArgList::*get)(qint64, T *) const, T *value) const
{
    const auto it = m_values.constFind(key);
    return it != m_values.cend() && (it.value().*get)(0, value);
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
    m_values[key] = std::move(list);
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

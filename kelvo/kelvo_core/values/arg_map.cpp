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

bool ArgMap::tryGetBool(qint16 key, bool *value) const
{
    return tryGet(key, &ArgList::getBool, value);
}

bool ArgMap::getBool(qint16 key, bool defaultValue) const
{
    return get(key, &ArgList::getBool, defaultValue);
}

void ArgMap::setBool(qint16 key, bool value)
{
    set(key, &ArgList::appendBool, value);
}

bool ArgMap::tryGetInt8(qint16 key, qint8 *value) const
{
    return tryGet(key, &ArgList::getInt8, value);
}

qint8 ArgMap::getInt8(qint16 key, qint8 defaultValue) const
{
    return get(key, &ArgList::getInt8, defaultValue);
}

void ArgMap::setInt8(qint16 key, qint8 value)
{
    set(key, &ArgList::appendInt8, value);
}

bool ArgMap::tryGetInt32(qint16 key, qint32 *value) const
{
    return tryGet(key, &ArgList::getInt32, value);
}

qint32 ArgMap::getInt32(qint16 key, qint32 defaultValue) const
{
    return get(key, &ArgList::getInt32, defaultValue);
}

void ArgMap::setInt32(qint16 key, qint32 value)
{
    set(key, &ArgList::appendInt32, value);
}

bool ArgMap::tryGetInt64(qint16 key, qint64 *value) const
{
    return tryGet(key, &ArgList::getInt64, value);
}

qint64 ArgMap::getInt64(qint16 key, qint64 defaultValue) const
{
    return get(key, &ArgList::getInt64, defaultValue);
}

void ArgMap::setInt64(qint16 key, qint64 value)
{
    set(key, &ArgList::appendInt64, value);
}

bool ArgMap::tryGetInt64List(qint16 key, QList<qint64> *value) const
{
    return tryGet(key, &ArgList::getInt64List, value);
}

QList<qint64> ArgMap::getInt64List(qint16 key, const QList<qint64> &defaultValue) const
{
    return get(key, &ArgList::getInt64List, defaultValue);
}

void ArgMap::setInt64List(qint16 key, const QList<qint64> &value)
{
    set(key, &ArgList::appendInt64List, value);
}

bool ArgMap::tryGetByteArray(qint16 key, QByteArray *value) const
{
    return tryGet(key, &ArgList::getByteArray, value);
}

QByteArray ArgMap::getByteArray(qint16 key, const QByteArray &defaultValue) const
{
    return get(key, &ArgList::getByteArray, defaultValue);
}

void ArgMap::setByteArray(qint16 key, const QByteArray &value)
{
    set(key, &ArgList::appendByteArray, value);
}

bool ArgMap::tryGetString(qint16 key, QString *value) const
{
    return tryGet(key, &ArgList::getString, value);
}

QString ArgMap::getString(qint16 key, const QString &defaultValue) const
{
    return get(key, &ArgList::getString, defaultValue);
}

void ArgMap::setString(qint16 key, const QString &value)
{
    set(key, &ArgList::appendString, value);
}

bool ArgMap::tryGetStringList(qint16 key, QStringList *value) const
{
    return tryGet(key, &ArgList::getStringList, value);
}

QStringList ArgMap::getStringList(qint16 key, const QStringList &defaultValue) const
{
    return get(key, &ArgList::getStringList, defaultValue);
}

void ArgMap::setStringList(qint16 key, const QStringList &value)
{
    set(key, &ArgList::appendStringList, value);
}

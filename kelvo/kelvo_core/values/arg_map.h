#pragma once

#include "values/arg_list.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The types an ArgMap holds: the name in its accessors' names (that of the ArgList entry too),
// the value type and the type a value is passed as.
#define KELVO_ARG_MAP_TYPES(X)                                                                     \
    X(Bool, bool, bool)                                                                            \
    X(Int8, qint8, qint8)                                                                          \
    X(Int32, qint32, qint32)                                                                       \
    X(Int64, qint64, qint64)                                                                       \
    X(Int64List, QList<qint64>, const QList<qint64> &)                                             \
    X(ByteArray, QByteArray, const QByteArray &)                                                   \
    X(String, QString, const QString &)                                                            \
    X(StringList, QStringList, const QStringList &)

#define KELVO_ARG_MAP_DECLARE_ACCESSORS(Name, Type, Param)                                         \
    bool tryGet##Name(qint16 key, Type *value) const;                                              \
    Type get##Name(qint16 key, Param defaultValue) const;                                          \
    void set##Name(qint16 key, Param value);

// A map from 16-bit keys to single typed values. Its byte form is an ArgList of
// (Int16 key, ByteArray holding a one-entry ArgList) pairs in ascending key order.
// Copies share the map until one of them changes.
class ArgMap
{
public:
    ArgMap() = default;

    // Replaces *argMap when the bytes are a valid blob; false leaves it untouched.
    static bool fromByteArray(const QByteArray &bytes, ArgMap *argMap);
    QByteArray toByteArray() const;

    // For each type: tryGet<Name> succeeds only for a present key whose value has exactly that
    // type; get<Name> gives the default otherwise; set<Name> replaces any value of the key.
    KELVO_ARG_MAP_TYPES(KELVO_ARG_MAP_DECLARE_ACCESSORS)

private:
    template <typename T>
    bool tryGet(qint16 key, bool (ArgList::*get)(qint64, T *) const, T *value) const;
    template <typename T>
    T get(qint16 key, bool (ArgList::*get)(qint64, T *) const, const T &defaultValue) const;
    template <typename T, typename Arg>
    void set(qint16 key, void (ArgList::*append)(Arg), const T &value);

    struct Entry {
        qint16 key = 0;
        ArgList value;
    };

    // The entry of the key, or end().
    QList<Entry>::const_iterator find(qint16 key) const;

    // In ascending key order, one per key.
    QList<Entry> m_values;
};

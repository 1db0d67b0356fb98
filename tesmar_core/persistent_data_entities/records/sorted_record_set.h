#pragma once

#include "records/flat_set.h"

#include <QList>

#include <algorithm>
#include <utility>

// The base of the record sets: records kept in ascending key order, one per key. KeyOf is a
// function object giving a record's key; keys compare with <. A set is
//   class XSet : public SortedRecordSet<XSet, X, XIdOf>
//   { public: using SortedRecordSet::SortedRecordSet; ...named accessors over the protected ones };
template <class Derived, class Record, class KeyOf> class SortedRecordSet
{
public:
    using Key = decltype(KeyOf()(std::declval<const Record &>()));

    SortedRecordSet() = default;
    // Any order; of several records with one key, one is kept.
    SortedRecordSet(const QList<Record> &records)
        : m_records(records)
    {
        normalize(m_records);
    }

    // Replaces a record of the same key.
    void insert(const Record &record)
    {
        const KeyOf keyOf;
        const Key key = keyOf(record);
        if (m_records.isEmpty() || keyOf(m_records.constLast()) < key) {
            m_records.append(record);
            return;
        }
        if (!(key < keyOf(m_records.constLast()))) {
            m_records.last() = record;
            return;
        }
        const qsizetype index = lowerBound(key);
        if (!(key < keyOf(m_records.at(index)))) {
            m_records[index] = record;
        } else {
            m_records.insert(index, record);
        }
    }

    qsizetype size() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    typename QList<Record>::const_iterator begin() const { return m_records.cbegin(); }
    typename QList<Record>::const_iterator end() const { return m_records.cend(); }

protected:
    const QList<Record> &records() const { return m_records; }

    // The record of the key, or the null record.
    Record recordByKey(const Key &key) const
    {
        const qsizetype index = lowerBound(key);
        if (index < m_records.size() && !(key < KeyOf()(m_records.at(index)))) {
            return m_records.at(index);
        }
        return Record();
    }

    void removeByKey(const Key &key)
    {
        const qsizetype index = lowerBound(key);
        if (index < m_records.size() && !(key < KeyOf()(m_records.at(index)))) {
            m_records.removeAt(index);
        }
    }

    // The keys of all records, for 64-bit keys.
    FlatSet<qint64> keys() const
    {
        const KeyOf keyOf;
        FlatSet<qint64> result;
        for (const Record &record : m_records) {
            result.insert(keyOf(record));
        }
        return result;
    }

    // The records that pass the test, as a set of their own.
    template <typename Predicate> Derived filtered(Predicate passes) const
    {
        QList<Record> result;
        for (const Record &record : m_records) {
            if (passes(record)) {
                result.append(record);
            }
        }
        return Derived(result);
    }

private:
    // Sorts by key and keeps one record of each key.
    static void normalize(QList<Record> &records)
    {
        if (records.size() < 2) {
            return;
        }
        const KeyOf keyOf;
        std::sort(records.begin(), records.end(),
                  [&](const Record &a, const Record &b) { return keyOf(a) < keyOf(b); });
        const auto end =
            std::unique(records.begin(), records.end(), [&](const Record &a, const Record &b) {
                return !(keyOf(a) < keyOf(b)) && !(keyOf(b) < keyOf(a));
            });
        records.erase(end, records.end());
    }

    qsizetype lowerBound(const Key &key) const
    {
        const KeyOf keyOf;
        const auto it =
            std::lower_bound(m_records.cbegin(), m_records.cend(), key,
                             [&](const Record &record, const Key &k) { return keyOf(record) < k; });
        return it - m_records.cbegin();
    }

    QList<Record> m_records;
};

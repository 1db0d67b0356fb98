#pragma once

#include "plumbing/impl/dao_impl_needs.h"
#include "plumbing/impl/sql_literal.h"
#include "plumbing/impl/storage_failure.h"

#include "records/flat_set.h"

#include <QSqlQuery>
#include <QString>
#include <QtGlobal>

class QSqlDatabase;

// The steps every DAO method shares: execute, test the last error, read the rows, test again
// and finish. Failures log at critical level with the caller's position and raise
// StorageException.
namespace storage_impl {

// A fresh forward-only query, for statements whose text is built at run time.
QSqlQuery freshQuery(QSqlDatabase *database);

// Executes a prepared query with its bindings.
void executeQuery(QSqlQuery &query, const SourcePosition &position);
// Executes a built statement on a fresh query.
void executeQuery(QSqlQuery &query, const QString &sql, const SourcePosition &position);

// Prepares the pooled statement, binds the values to its placeholders in order and executes it;
// the query is then ready for its rows.
template <typename... Values>
QSqlQuery &execPrepared(DaoImplNeeds *needs, SqlLiteral sql, const SourcePosition &position,
                        const Values &...values)
{
    QSqlQuery *query = needs->preparedQuery(sql);
    [[maybe_unused]] int index = 0;
    (query->bindValue(index++, values), ...);
    executeQuery(*query, position);
    return *query;
}

// Executes, on a fresh query, the statement made of `before`, the ids in decimal joined by ","
// and `after`; only numbers formatted here come between the two texts.
QSqlQuery execWithIdList(DaoImplNeeds *needs, const char *before, const FlatSet<qint64> &ids,
                         const QString &after, const SourcePosition &position);

// Column 0 of the first row as a 64-bit integer, or the given value when there is no row.
qint64 readNumber(QSqlQuery &query, qint64 valueWhenNoRow, const SourcePosition &position);

// The first row through readRow, or the null record.
template <typename Record, typename ReadRow>
Record readRecord(QSqlQuery &query, ReadRow readRow, const SourcePosition &position)
{
    Record record;
    if (query.next())
        record = readRow(query);
    raiseOnQueryError(query, position);
    query.finish();
    return record;
}

// Every row through readRow, added to the container in fetch order.
template <typename Container, typename ReadRow, typename Add>
Container readRows(QSqlQuery &query, ReadRow readRow, Add add, const SourcePosition &position)
{
    Container container;
    while (query.next())
        add(container, readRow(query));
    raiseOnQueryError(query, position);
    query.finish();
    return container;
}

// Every row through readRow, inserted into the set in fetch order.
template <typename Set, typename ReadRow>
Set readRecords(QSqlQuery &query, ReadRow readRow, const SourcePosition &position)
{
    return readRows<Set>(
        query, readRow, [](Set &set, const auto &record) { set.insert(record); }, position);
}

// Every row through readRow, appended to the list in fetch order.
template <typename List, typename ReadRow>
List readRecordList(QSqlQuery &query, ReadRow readRow, const SourcePosition &position)
{
    return readRows<List>(
        query, readRow, [](List &list, const auto &record) { list.append(record); }, position);
}

} // namespace storage_impl

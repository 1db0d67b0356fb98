#pragma once

#include "plumbing/impl/sql_literal.h"
#include "plumbing/impl/storage_failure.h"

#include <QSqlQuery>

#include <memory>
#include <unordered_map>

class QSqlDatabase;

namespace storage_impl {

class SqliteStatement;
class TransactionAutomator;

// One prepared, forward-only query per constant statement, keyed by the statement's address.
class PreparedQueryPool
{
public:
    explicit PreparedQueryPool(QSqlDatabase *database);
    ~PreparedQueryPool();
    PreparedQueryPool(const PreparedQueryPool &) = delete;
    PreparedQueryPool &operator=(const PreparedQueryPool &) = delete;

    // The same query object on every call for one statement; a statement that does not begin
    // with "SELECT " first begins the pass's transaction. Raises StorageException.
    QSqlQuery *preparedQuery(SqlLiteral sql);

    // The same for a statement prepared on the SQLite connection itself; the log is the one of
    // its first request.
    SqliteStatement *sqliteStatement(SqlLiteral sql, FailureLog log = FailureLog::Critical);

    QSqlDatabase *database() const { return m_database; }
    TransactionAutomator *transactionAutomator() const { return m_transactionAutomator.get(); }

private:
    QSqlDatabase *m_database;
    std::unordered_map<const char *, std::unique_ptr<QSqlQuery>> m_queries;
    std::unordered_map<const char *, std::unique_ptr<SqliteStatement>> m_sqliteStatements;
    // Declared last: it commits the pending transaction before the queries go.
    std::unique_ptr<TransactionAutomator> m_transactionAutomator;
};

} // namespace storage_impl

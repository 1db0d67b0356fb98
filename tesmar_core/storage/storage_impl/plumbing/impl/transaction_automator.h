#pragma once

#include "plumbing/impl/sql_literal.h"
#include "plumbing/impl/storage_failure.h"

#include <QObject>

#include <memory>

class QSqlDatabase;
class QTimer;

namespace storage_impl {

class SqliteStatement;

// Groups the writes of one pass of the event loop into one transaction: the first write
// begins it, a zero-time timer commits it when control returns to the loop. Every begun
// transaction ends in exactly one of committed or rolledBack (a COMMIT that fails with the
// transaction still open is retried on the next pass).
class TransactionAutomator : public QObject
{
    Q_OBJECT

public:
    explicit TransactionAutomator(QSqlDatabase *database);
    // Commits a pending transaction; a failure is logged, never raised.
    ~TransactionAutomator() override;

    void ensureTransaction();
    void commitTransaction();

signals:
    void begun();
    void committed();
    // A COMMIT failed because SQLite had rolled the transaction back itself.
    void rolledBack();

private:
    // BEGIN and COMMIT run on every pass: prepared once, on first use.
    SqliteStatement *statement(std::unique_ptr<SqliteStatement> &slot, SqlLiteral sql,
                               FailureLog log);

    QSqlDatabase *m_database;
    // Active while a transaction of this pass waits for its COMMIT.
    QTimer *m_commitTimer;
    // A BEGIN of ours (or an earlier transaction still open) holds writes not yet committed.
    bool m_holdsTransaction = false;
    std::unique_ptr<SqliteStatement> m_begin;
    std::unique_ptr<SqliteStatement> m_commit;
};

} // namespace storage_impl

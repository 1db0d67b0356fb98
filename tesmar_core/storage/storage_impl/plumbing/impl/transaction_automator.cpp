#include "plumbing/impl/transaction_automator.h"
#include "plumbing/impl/sqlite_handle.h"
#include "plumbing/impl/sqlite_statement.h"
#include "plumbing/impl/storage_failure.h"
#include "storage_exception.h"

#include <QTimer>

#include <utility>

namespace storage_impl {

TransactionAutomator::TransactionAutomator(QSqlDatabase *database)
    : m_database(database)
    , m_commitTimer(new QTimer(this))
{
    m_commitTimer->setSingleShot(true);
    m_commitTimer->setInterval(0);
    connect(m_commitTimer, &QTimer::timeout, this, &TransactionAutomator::commitTransaction);
}

TransactionAutomator::~TransactionAutomator()
{
    // The owner is going away; it must not hear of the last transaction's end.
    disconnect(this, nullptr, nullptr, nullptr);
    if (!m_commitTimer->isActive())
        return;
    m_commitTimer->stop();
    try {
        commitTransaction();
    } catch (const StorageException &) {
        // commitTransaction logged the failure.
    }
    m_commitTimer->stop();
}

SqliteStatement *TransactionAutomator::statement(std::unique_ptr<SqliteStatement> &slot,
                                                 SqlLiteral sql, FailureLog log)
{
    if (!slot)
        slot = std::make_unique<SqliteStatement>(sqliteHandle(*m_database), sql, log);
    return slot.get();
}

void TransactionAutomator::ensureTransaction()
{
    if (m_commitTimer->isActive())
        return;
    m_commitTimer->start();
    if (!isInsideTransaction(*m_database))
        statement(m_begin, "BEGIN TRANSACTION", FailureLog::Critical)->execute(STORAGE_HERE);
    // Else a failed COMMIT left the transaction open; the writes join it.
    m_holdsTransaction = true;
    emit begun();
}

void TransactionAutomator::commitTransaction()
{
    bool isCommitted = false;
    QString what;
    try {
        statement(m_commit, "COMMIT", FailureLog::None)->execute(STORAGE_HERE);
        isCommitted = true;
    } catch (const StorageException &failure) {
        what = failure.what();
    }
    if (isCommitted) {
        m_holdsTransaction = false;
        emit committed();
        return;
    }
    if (isInsideTransaction(*m_database)) {
        // Still open (another connection held the file, for instance): retried next pass.
        m_commitTimer->start();
    } else if (std::exchange(m_holdsTransaction, false)) {
        emit rolledBack();
    }
    raiseStorageException(STORAGE_HERE, what);
}

} // namespace storage_impl

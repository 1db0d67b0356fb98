#pragma once

#include <QObject>

class QSqlDatabase;
class QTimer;

namespace storage_impl {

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
    QSqlDatabase *m_database;
    // Active while a transaction of this pass waits for its COMMIT.
    QTimer *m_commitTimer;
    // A BEGIN of ours (or an earlier transaction still open) holds writes not yet committed.
    bool m_holdsTransaction = false;
};

} // namespace storage_impl

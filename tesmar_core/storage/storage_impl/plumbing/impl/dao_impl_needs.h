#pragma once

#include "plumbing/impl/sql_literal.h"

#include <QList>
#include <QString>

class QSqlDatabase;
class QSqlQuery;

namespace storage_impl {

class EntityIdCounterDaoImpl;
class PreparedQueryPool;
class SqliteStatement;

// What every DAO implementation works with: the statement pool, the id counter and the
// routines for one-off statements.
class DaoImplNeeds
{
public:
    DaoImplNeeds(PreparedQueryPool *preparedQueryPool, EntityIdCounterDaoImpl *entityIdCounterDao);

    QSqlQuery *preparedQuery(SqlLiteral sql);
    SqliteStatement *sqliteStatement(SqlLiteral sql);
    // The connection, for fresh queries of statements built at run time.
    QSqlDatabase *database() const;
    EntityIdCounterDaoImpl *entityIdCounterDao() const { return m_entityIdCounterDao; }

    // Runs one statement on a fresh query; logs and raises StorageException on failure.
    void execSqlQuery(const QString &sql);
    // One index "IDX_<table>_<column>" per column, in list order.
    void createIndexesIfNotExists(const QString &table, const QList<QString> &columns);

private:
    PreparedQueryPool *m_preparedQueryPool;
    EntityIdCounterDaoImpl *m_entityIdCounterDao;
};

} // namespace storage_impl

#include "plumbing/impl/dao_impl_needs.h"
#include "plumbing/impl/prepared_query_pool.h"
#include "plumbing/impl/storage_failure.h"

#include <QSqlQuery>

namespace storage_impl {

DaoImplNeeds::DaoImplNeeds(PreparedQueryPool *preparedQueryPool,
                           EntityIdCounterDaoImpl *entityIdCounterDao)
    : m_preparedQueryPool(preparedQueryPool)
    , m_entityIdCounterDao(entityIdCounterDao)
{
}

QSqlQuery *DaoImplNeeds::preparedQuery(SqlLiteral sql)
{
    return m_preparedQueryPool->preparedQuery(sql);
}

SqliteStatement *DaoImplNeeds::sqliteStatement(SqlLiteral sql)
{
    return m_preparedQueryPool->sqliteStatement(sql);
}

QSqlDatabase *DaoImplNeeds::database() const
{
    return m_preparedQueryPool->database();
}

void DaoImplNeeds::execSqlQuery(const QString &sql)
{
    QSqlQuery query(*database());
    query.exec(sql);
    raiseOnQueryError(query, STORAGE_HERE);
}

void DaoImplNeeds::createIndexesIfNotExists(const QString &table, const QList<QString> &columns)
{
    for (const QString &column : columns) {
        const QString indexName = QStringLiteral("IDX_") + table + QLatin1Char('_') + column;
        QSqlQuery query(*database());
        query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS ") + indexName +
                   QStringLiteral(" ON ") + table + QLatin1Char('(') + column + QLatin1Char(')'));
        raiseOnQueryError(query, STORAGE_HERE);
    }
}

} // namespace storage_impl

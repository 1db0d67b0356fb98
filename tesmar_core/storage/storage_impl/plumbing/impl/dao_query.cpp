#include "plumbing/impl/dao_query.h"

#include "plumbing/impl/dao_impl_needs.h"
#include "util/text_util.h"

#include <QSqlDatabase>
#include <QVariant>

namespace storage_impl {

QSqlQuery freshQuery(QSqlDatabase *database)
{
    QSqlQuery query(*database);
    query.setForwardOnly(true);
    return query;
}

void executeQuery(QSqlQuery &query, const SourcePosition &position)
{
    query.exec();
    raiseOnQueryError(query, position);
}

void executeQuery(QSqlQuery &query, const QString &sql, const SourcePosition &position)
{
    query.exec(sql);
    raiseOnQueryError(query, position);
}

QSqlQuery execWithIdList(DaoImplNeeds *needs, const char *before, const FlatSet<qint64> &ids,
                         const QString &after, const SourcePosition &position)
{
    QSqlQuery query = freshQuery(needs->database());
    executeQuery(query, QString::fromLatin1(before) + joinNumbers(ids.values(), 10) + after,
                 position);
    return query;
}

qint64 readNumber(QSqlQuery &query, qint64 valueWhenNoRow, const SourcePosition &position)
{
    qint64 value = valueWhenNoRow;
    if (query.next())
        value = query.value(0).toLongLong();
    raiseOnQueryError(query, position);
    query.finish();
    return value;
}

} // namespace storage_impl

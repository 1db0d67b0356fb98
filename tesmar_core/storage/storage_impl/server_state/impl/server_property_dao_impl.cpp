#include "server_state/impl/server_property_dao_impl.h"
#include "plumbing/impl/dao_impl_needs.h"
#include "plumbing/impl/dao_query.h"

#include <QVariant>

namespace storage_impl {

ServerPropertyDaoImpl::ServerPropertyDaoImpl(DaoImplNeeds *needs)
    : m_needs(needs)
{
    m_needs->execSqlQuery(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS SERVER_PROPERTY (TYPE INTEGER PRIMARY KEY, DATA BLOB)"));
}

void ServerPropertyDaoImpl::insertOrReplaceServerProperty(const ServerProperty &serverProperty)
{
    execPrepared(m_needs, "INSERT OR REPLACE INTO SERVER_PROPERTY (TYPE, DATA) VALUES (?, ?)",
                 STORAGE_HERE, serverProperty.type().toInt(), serverProperty.data())
        .finish();
}

ServerProperty ServerPropertyDaoImpl::findServerPropertyByServerPropertyType(
    const ServerPropertyType &serverPropertyType)
{
    QSqlQuery &query = execPrepared(m_needs, "SELECT * FROM SERVER_PROPERTY WHERE TYPE = ?",
                                    STORAGE_HERE, serverPropertyType.toInt());
    return readRecord<ServerProperty>(query, rowToServerProperty, STORAGE_HERE);
}

ServerProperty ServerPropertyDaoImpl::rowToServerProperty(const QSqlQuery &query)
{
    // The type comes from the row.
    return ServerProperty::fromTypeAndData(ServerPropertyType::fromInt(query.value(0).toInt()),
                                           query.value(1).toByteArray());
}

} // namespace storage_impl

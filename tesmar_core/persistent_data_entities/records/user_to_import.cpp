#include "records/user_to_import.h"

#include "util/to_string_builder.h"

namespace client_server_protocol {

UserToImport::UserToImport(const QString &userName, const QString &password, UserStatus status,
                           bool isAdmin, const UserProperties &properties,
                           const FlatSet<qint64> &roomIds, const FlatSet<qint64> &moderatedRoomIds)
    : m_isNull(false)
    , m_userName(userName)
    , m_password(password)
    , m_status(status)
    , m_isAdmin(isAdmin)
    , m_properties(properties)
    , m_roomIds(roomIds)
    , m_moderatedRoomIds(moderatedRoomIds)
{
}

QString UserToImport::toString() const
{
    ToStringBuilder builder(QStringLiteral("UserToImport"));
    builder.add(QStringLiteral("m_isNull"), m_isNull);
    builder.add(QStringLiteral("m_userName"), m_userName);
    builder.add(QStringLiteral("m_password.length()"), qint64(m_password.length()));
    builder.add(QStringLiteral("m_status.name()"), m_status.name());
    builder.add(QStringLiteral("m_isAdmin"), m_isAdmin);
    builder.add(QStringLiteral("m_properties.toString()"), m_properties.toString());
    builder.add(QStringLiteral("m_roomIds"), m_roomIds.values());
    builder.add(QStringLiteral("m_moderatedRoomIds"), m_moderatedRoomIds.values());
    return builder.toString();
}

} // namespace client_server_protocol

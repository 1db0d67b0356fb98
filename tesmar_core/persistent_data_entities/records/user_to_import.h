#pragma once

#include "enums/user_status.h"
#include "records/flat_set.h"
#include "records/user_properties.h"

#include <QString>
#include <QtGlobal>

namespace client_server_protocol {

// One user of an import request: the account to create and the rooms it joins.
class UserToImport
{
public:
    // The null record.
    UserToImport() = default;
    UserToImport(const QString &userName, const QString &password, UserStatus status, bool isAdmin,
                 const UserProperties &properties, const FlatSet<qint64> &roomIds,
                 const FlatSet<qint64> &moderatedRoomIds);

    bool isNull() const { return m_isNull; }
    const QString &userName() const { return m_userName; }
    // In plain text; the server hashes it when it creates the user.
    const QString &password() const { return m_password; }
    UserStatus status() const { return m_status; }
    bool isAdmin() const { return m_isAdmin; }
    const UserProperties &properties() const { return m_properties; }
    // Rooms that the user joins as a member.
    const FlatSet<qint64> &roomIds() const { return m_roomIds; }
    // Public rooms in which the user becomes a moderator.
    const FlatSet<qint64> &moderatedRoomIds() const { return m_moderatedRoomIds; }

    // Prints the password's length only.
    QString toString() const;

private:
    bool m_isNull = true;
    QString m_userName;
    QString m_password;
    UserStatus m_status = UserStatus::Active;
    bool m_isAdmin = false;
    UserProperties m_properties;
    FlatSet<qint64> m_roomIds;
    FlatSet<qint64> m_moderatedRoomIds;
};

} // namespace client_server_protocol

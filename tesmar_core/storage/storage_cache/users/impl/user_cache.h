#pragma once

#include "dao/user_dao.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace storage_cache_impl {

// The whole user table in memory after first use, with an index by user name and the
// administrators; writes go to the table first.
class UserCache : public UserDao
{
public:
    // The table's DAO stays owned by its storage.
    explicit UserCache(UserDao *dao);

    qint64 nextUserId() override;
    void insertOrReplaceUser(const User &user) override;
    void deleteUserByUserId(qint64 userId) override;
    User findUserByUserId(qint64 userId) override;
    User findUserByUserName(const QString &userName) override;
    UserSet selectAllUsers() override;
    UserSet selectUsersByAdminRole(bool isAdmin) override;

    void clear();
    // "UserCache[<loaded users>]".
    QString toString() const;

private:
    const UserSet &users();
    void insertIntoMemory(const User &user);
    // Drops the user's name from the index, if it is the user's there.
    void removeNameOf(const User &user);

    UserDao *m_dao;
    std::unique_ptr<UserSet> m_userSetPtr;
    QHash<QString, qint64> m_userIdByUserName;
    // The administrators, from the users in memory; dropped on every change.
    std::optional<UserSet> m_admins;
};

} // namespace storage_cache_impl

#include "users/impl/user_cache.h"

namespace storage_cache_impl {

UserCache::UserCache(UserDao *dao)
    : m_dao(dao)
{
}

qint64 UserCache::nextUserId()
{
    return m_dao->nextUserId();
}

void UserCache::insertOrReplaceUser(const User &user)
{
    m_dao->insertOrReplaceUser(user);
    users();
    insertIntoMemory(user);
    m_admins.reset();
}

void UserCache::deleteUserByUserId(qint64 userId)
{
    m_dao->deleteUserByUserId(userId);
    removeNameOf(users().userById(userId));
    m_userSetPtr->remove(userId);
    m_admins.reset();
}

User UserCache::findUserByUserId(qint64 userId)
{
    return users().userById(userId);
}

User UserCache::findUserByUserName(const QString &userName)
{
    const UserSet &all = users();
    const auto it = m_userIdByUserName.constFind(userName);
    return it == m_userIdByUserName.cend() ? User() : all.userById(it.value());
}

UserSet UserCache::selectAllUsers()
{
    return users();
}

UserSet UserCache::selectUsersByAdminRole(bool isAdmin)
{
    if (!isAdmin)
        return users().usersByAdminRole(false);
    // Asked at every login; the users change seldom.
    if (!m_admins)
        m_admins = users().usersByAdminRole(true);
    return *m_admins;
}

void UserCache::clear()
{
    m_userSetPtr.reset();
    m_userIdByUserName.clear();
    m_admins.reset();
}

QString UserCache::toString() const
{
    return QStringLiteral("UserCache[%1]").arg(m_userSetPtr ? m_userSetPtr->size() : 0);
}

const UserSet &UserCache::users()
{
    if (!m_userSetPtr) {
        // Filled aside, so a failed read leaves the cache unloaded.
        auto loaded = std::make_unique<UserSet>(m_dao->selectAllUsers());
        m_userIdByUserName.clear();
        m_userIdByUserName.reserve(loaded->size());
        for (const User &user : *loaded)
            m_userIdByUserName.insert(user.userName(), user.userId());
        m_userSetPtr = std::move(loaded);
    }
    return *m_userSetPtr;
}

void UserCache::insertIntoMemory(const User &user)
{
    removeNameOf(m_userSetPtr->userById(user.userId()));
    m_userSetPtr->insert(user);
    m_userIdByUserName.insert(user.userName(), user.userId());
}

void UserCache::removeNameOf(const User &user)
{
    if (user.isNull())
        return;
    const auto it = m_userIdByUserName.find(user.userName());
    if (it != m_userIdByUserName.end() && it.value() == user.userId())
        m_userIdByUserName.erase(it);
}

} // namespace storage_cache_impl

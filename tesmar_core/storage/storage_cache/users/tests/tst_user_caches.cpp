#include "log_capture.h"
#include "storage_test_support.h"
#include "users/impl/user_cache.h"

#include "dao/user_dao.h"

using namespace storage_test;
using storage_cache_impl::UserCache;
using test_support::LogCapture;

namespace {

QList<qint64> idsOf(const UserSet &users)
{
    QList<qint64> ids;
    for (const User &user : users)
        ids.append(user.userId());
    return ids;
}

} // namespace

class TestUserCaches : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_database = std::make_unique<TestDatabase>();
        m_table = m_database->open()->userDao();
        m_cache = std::make_unique<UserCache>(m_table);
    }

    void cleanup()
    {
        m_cache.reset();
        m_database.reset();
    }

    void readsAfterTheFirstComeFromMemory()
    {
        m_table->insertOrReplaceUser(testUser(3, QStringLiteral("carol"), true));
        m_table->insertOrReplaceUser(testUser(1, QStringLiteral("alice")));
        m_table->insertOrReplaceUser(testUser(2, QStringLiteral("bob"), true));
        SqlStatementCounter counter(m_database->storeConnection());

        QCOMPARE(m_cache->findUserByUserId(2).userName(), QStringLiteral("bob"));
        QCOMPARE(counter.statements(),
                 QStringList{QStringLiteral("SELECT * FROM USER ORDER BY USER_ID ASC")});
        counter.clear();
        QCOMPARE(m_cache->findUserByUserName(QStringLiteral("carol")).userId(), 3);
        QCOMPARE(m_cache->findUserByUserName(QStringLiteral("carol")).passwordHash(),
                 QStringLiteral("hash-of-carol"));
        QVERIFY(m_cache->findUserByUserId(4).isNull());
        QCOMPARE(idsOf(m_cache->selectAllUsers()), QList<qint64>({1, 2, 3}));
        QCOMPARE(idsOf(m_cache->selectUsersByAdminRole(true)), QList<qint64>({2, 3}));
        QCOMPARE(idsOf(m_cache->selectUsersByAdminRole(false)), QList<qint64>({1}));
        QCOMPARE(counter.statements(), QStringList());
        QCOMPARE(m_cache->toString(), QStringLiteral("UserCache[3]"));
    }

    void namesFindTheirCurrentUserOnly()
    {
        m_cache->insertOrReplaceUser(testUser(1, QStringLiteral("alice")));
        m_cache->insertOrReplaceUser(testUser(2, QStringLiteral("bob")));
        m_cache->insertOrReplaceUser(testUser(1, QStringLiteral("alicia")));
        QVERIFY(m_cache->findUserByUserName(QStringLiteral("alice")).isNull());
        QCOMPARE(m_cache->findUserByUserName(QStringLiteral("alicia")).userId(), 1);
        QVERIFY(m_cache->findUserByUserName(QStringLiteral("Bob")).isNull());

        // The freed name can go to another user.
        m_cache->insertOrReplaceUser(testUser(3, QStringLiteral("alice")));
        QCOMPARE(m_cache->findUserByUserName(QStringLiteral("alice")).userId(), 3);

        m_cache->deleteUserByUserId(2);
        QVERIFY(m_cache->findUserByUserName(QStringLiteral("bob")).isNull());
        QVERIFY(m_cache->findUserByUserId(2).isNull());

        SqlStatementCounter counter(m_database->storeConnection());
        m_cache->deleteUserByUserId(7);
        QCOMPARE(counter.statements(),
                 QStringList{QStringLiteral("DELETE FROM USER WHERE USER_ID = :0")});
        QCOMPARE(idsOf(m_cache->selectAllUsers()), QList<qint64>({1, 3}));
        QCOMPARE(idsOf(m_table->selectAllUsers()), QList<qint64>({1, 3}));
    }

    // The administrators are kept between reads and follow every change of the users.
    void adminsFollowEveryChange()
    {
        m_cache->insertOrReplaceUser(testUser(1, QStringLiteral("alice"), true));
        m_cache->insertOrReplaceUser(testUser(2, QStringLiteral("bob")));
        QCOMPARE(idsOf(m_cache->selectUsersByAdminRole(true)), QList<qint64>({1}));
        m_cache->insertOrReplaceUser(testUser(2, QStringLiteral("bob"), true));
        QCOMPARE(idsOf(m_cache->selectUsersByAdminRole(true)), QList<qint64>({1, 2}));
        m_cache->insertOrReplaceUser(testUser(1, QStringLiteral("alice")));
        QCOMPARE(idsOf(m_cache->selectUsersByAdminRole(true)), QList<qint64>({2}));
        QCOMPARE(idsOf(m_cache->selectUsersByAdminRole(false)), QList<qint64>({1}));
        m_cache->deleteUserByUserId(2);
        QVERIFY(m_cache->selectUsersByAdminRole(true).isEmpty());
        // A change the cache cannot see, until it is cleared.
        m_table->insertOrReplaceUser(testUser(3, QStringLiteral("carol"), true));
        QVERIFY(m_cache->selectUsersByAdminRole(true).isEmpty());
        m_cache->clear();
        QCOMPARE(idsOf(m_cache->selectUsersByAdminRole(true)), QList<qint64>({3}));
    }

    void failedWriteLeavesMemoryAsTheTable()
    {
        m_cache->insertOrReplaceUser(testUser(1, QStringLiteral("alice")));
        m_cache->insertOrReplaceUser(testUser(2, QStringLiteral("bob")));
        LogCapture capture;
        // USER_NAME is unique.
        QVERIFY(storageExceptionOf(
            [this] { m_cache->insertOrReplaceUser(testUser(2, QStringLiteral("alice"))); }));
        QCOMPARE(m_cache->findUserByUserName(QStringLiteral("bob")).userId(), 2);
        QCOMPARE(m_cache->findUserByUserName(QStringLiteral("alice")).userId(), 1);
        QCOMPARE(m_cache->findUserByUserId(2).userName(), QStringLiteral("bob"));
    }

    void failedLoadIsTriedAgain()
    {
        m_table->insertOrReplaceUser(testUser(1, QStringLiteral("alice")));
        // Loaded and dropped once, so the statement fails when run, not when prepared.
        QCOMPARE(m_cache->findUserByUserId(1).userName(), QStringLiteral("alice"));
        m_cache->clear();
        QVERIFY(waitUntilCommitted(m_database->storeConnection()));
        SideConnection side(m_database->path());
        side.exec(QStringLiteral("ALTER TABLE USER RENAME TO USER_AWAY"));
        {
            LogCapture capture;
            QVERIFY(storageExceptionOf([this] { m_cache->findUserByUserId(1); }));
        }
        QCOMPARE(m_cache->toString(), QStringLiteral("UserCache[0]"));
        side.exec(QStringLiteral("ALTER TABLE USER_AWAY RENAME TO USER"));
        QCOMPARE(m_cache->findUserByUserName(QStringLiteral("alice")).userId(), 1);
        QCOMPARE(m_cache->toString(), QStringLiteral("UserCache[1]"));
    }

    void clearReadsTheTableAgain()
    {
        m_cache->insertOrReplaceUser(testUser(1, QStringLiteral("alice")));
        // A change the cache cannot see.
        m_table->insertOrReplaceUser(testUser(2, QStringLiteral("bob")));
        QVERIFY(m_cache->findUserByUserId(2).isNull());
        m_cache->clear();
        QCOMPARE(m_cache->toString(), QStringLiteral("UserCache[0]"));
        QCOMPARE(m_cache->findUserByUserName(QStringLiteral("bob")).userId(), 2);
    }

private:
    std::unique_ptr<TestDatabase> m_database;
    UserDao *m_table = nullptr;
    std::unique_ptr<UserCache> m_cache;
};

STORAGE_TEST_MAIN(TestUserCaches)
#include "tst_user_caches.moc"

#include "records/user_list_util.h"

#include <QtTest>

namespace {

User user(qint64 id, const QString &userName, const QString &nickname = QString(),
          const QString &firstName = QString(), const QString &lastName = QString())
{
    UserProperties p;
    p.setNickname(nickname);
    p.setFirstName(firstName);
    p.setLastName(lastName);
    return User(id, userName, QStringLiteral("hash"), UserStatus::Active, false, p, 1, 2);
}

QList<qint64> idsOf(const QList<User> &users)
{
    QList<qint64> ids;
    for (const User &u : users) {
        ids.append(u.userId());
    }
    return ids;
}

User detailedUser(qint64 id)
{
    UserProperties p;
    p.setTitle("Dr.");
    p.setFirstName("Ann");
    p.setMiddleName("B");
    p.setLastName("Lee");
    p.setNickname("annie");
    p.setDateOfBirth(QDate(1980, 1, 2));
    p.setJobTitle("t");
    p.setJobDepartment("d");
    p.setJobDescription("j");
    p.setPhoneNumbers({"1"});
    p.setEmailAddresses({"a@example.org", "b@example.org"});
    p.setSocialProfileUrls({"u"});
    p.setPostalAddresses({"p"});
    p.setPersonalGlobalPermissions(GlobalPermissions::allDenied());
    p.setIsUserForcedToChangeItsPassword(true);
    p.setIsUserFromDirectoryServer(true);
    return User(id, "ann" + QString::number(id), "hash", UserStatus::Suspended, true, p, 5, 6);
}

} // namespace

class TestUserListUtil : public QObject
{
    Q_OBJECT

private slots:
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::addRow("rank by position") << "ann" << 5 << QList<qint64>{2, 1};
        QTest::addRow("trimmed") << "  ann\t" << 5 << QList<qint64>{2, 1};
        QTest::addRow("max count") << "ann" << 1 << QList<qint64>{2};
        QTest::addRow("zero count") << "ann" << 0 << QList<qint64>{};
        QTest::addRow("blank text") << "   " << 5 << QList<qint64>{};
        QTest::addRow("nickname") << "wolf" << 5 << QList<qint64>{3};
        QTest::addRow("across the blank") << "ry ca" << 5 << QList<qint64>{4};
        QTest::addRow("user name wins") << "x" << 5 << QList<qint64>{6, 5};
        QTest::addRow("no match") << "zzz" << 5 << QList<qint64>{};
        QTest::addRow("one position in list order") << "o" << 5 << QList<qint64>{1, 3};
        QTest::addRow("full at the start") << "a" << 2 << QList<qint64>{2, 5};
        QTest::addRow("later ones pushed out") << "a" << 4 << QList<qint64>{2, 5, 6, 4};
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(int, maxCount);
        QFETCH(QList<qint64>, expected);
        const QList<User> users{
            user(1, "joanne"),
            user(2, "ANNA"),
            user(3, "bob", "Greywolf"),
            user(4, "m.c", QString(), "Mary", "Carter"),
            // The display name matches at 0, but the user name match at 3 counts.
            user(5, "abcx", "x"),
            user(6, "ax"),
        };
        const QList<User> found = UserListUtil::search(users, text, maxCount);
        QCOMPARE(idsOf(found), expected);
        for (const User &u : found) {
            QCOMPARE(u.passwordHash(), "hash");
        }
    }

    void clearPasswordHashes()
    {
        QList<User> users{detailedUser(1), User()};
        UserListUtil::clearPasswordHashes(users);
        QVERIFY(users[0].passwordHash().isEmpty());
        const User original = detailedUser(1);
        QCOMPARE(users[0].userName(), original.userName());
        QCOMPARE(users[0].status(), original.status());
        QCOMPARE(users[0].isAdmin(), true);
        QCOMPARE(users[0].properties(), original.properties());
        QCOMPARE(users[0].createdUtcMillis(), 5);
        QCOMPARE(users[0].lastModifiedUtcMillis(), 6);
        QVERIFY(users[1].isNull());
    }

    void removePersonalDetailsExcept()
    {
        QList<User> users{detailedUser(1), detailedUser(2), User()};
        UserListUtil::removePersonalDetailsExcept(users, {2});
        QCOMPARE(users[1].properties(), detailedUser(2).properties());
        QVERIFY(users[2].isNull());

        const User &redacted = users[0];
        QCOMPARE(redacted.passwordHash(), "hash");
        QCOMPARE(redacted.userName(), "ann1");
        QVERIFY(redacted.isAdmin());
        UserProperties expected;
        expected.setEmailAddress(QString());
        expected.setPersonalGlobalPermissions(GlobalPermissions::allDenied());
        expected.setIsUserForcedToChangeItsPassword(true);
        expected.setIsUserFromDirectoryServer(true);
        QCOMPARE(redacted.properties(), expected);
        QCOMPARE(redacted.properties().emailAddresses(), QStringList{QString()});
        QVERIFY(redacted.properties().dateOfBirth().isNull());

        QList<User> all{detailedUser(1), detailedUser(2)};
        UserListUtil::removePersonalDetailsExcept(all, {});
        QVERIFY(all[0].properties().nickname().isEmpty() &&
                all[1].properties().nickname().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUserListUtil)
#include "tst_user_list_util.moc"

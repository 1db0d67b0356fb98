#include "engine.h"
#include "engine_test_support.h"
#include "storage_test_support.h"
#include "tesmar_user_name_input_validator.h"
#include "users/user_engine.h"

#include <QTest>

namespace {

// The real user engine, with a record of the names looked up in it.
class CountingUserEngine : public UserEngine
{
public:
    explicit CountingUserEngine(UserEngine *users)
        : m_users(users)
    {
    }

    qint64 generateUserId() override { return m_users->generateUserId(); }
    void createUser(const User &user) override { m_users->createUser(user); }
    void updateUser(const User &user) override { m_users->updateUser(user); }
    void deleteUser(qint64 userId) override { m_users->deleteUser(userId); }
    UserSet allUsers() override { return m_users->allUsers(); }
    User userById(qint64 userId) override { return m_users->userById(userId); }
    User userByName(const QString &userName) override
    {
        lookedUpNames.append(userName);
        return m_users->userByName(userName);
    }
    User userByEmailAddress(const QString &emailAddress) override
    {
        return m_users->userByEmailAddress(emailAddress);
    }
    UserSet usersByUserIds(const FlatSet<qint64> &userIds) override
    {
        return m_users->usersByUserIds(userIds);
    }
    UserSet usersByRoomId(qint64 roomId) override { return m_users->usersByRoomId(roomId); }
    FlatSet<qint64> userIdsByRoomId(qint64 roomId) override
    {
        return m_users->userIdsByRoomId(roomId);
    }
    FlatSet<qint64> userIdsToNotifyAboutUser(qint64 userId) override
    {
        return m_users->userIdsToNotifyAboutUser(userId);
    }
    FlatSet<qint64> userIdsToNotifyAboutUserAmong(qint64 userId,
                                                  const FlatSet<qint64> &userIds) override
    {
        return m_users->userIdsToNotifyAboutUserAmong(userId, userIds);
    }
    qsizetype userCountToNotifyAboutUserAtMost(qint64 userId) override
    {
        return m_users->userCountToNotifyAboutUserAtMost(userId);
    }

    QStringList lookedUpNames;

private:
    UserEngine *m_users;
};

// Offers the validator the counting user engine over an engine on a temporary database that
// stores "Alice".
class CountingEngine : public Engine
{
public:
    CountingEngine()
        : users(test.engine()->userEngine())
    {
        users.createUser(storage_test::testUser(users.generateUserId(), QStringLiteral("Alice")));
    }

    UserEngine *userEngine() override { return &users; }
    UserPictureEngine *userPictureEngine() override { return nullptr; }
    RoomEngine *roomEngine() override { return nullptr; }
    UserToRoomRelationEngine *userToRoomRelationEngine() override { return nullptr; }
    TextMessageEngine *textMessageEngine() override { return nullptr; }
    AttachmentEngine *attachmentEngine() override { return nullptr; }
    AttachmentUploadTaskEngine *attachmentUploadTaskEngine() override { return nullptr; }
    AttachmentDownloadTaskEngine *attachmentDownloadTaskEngine() override { return nullptr; }
    LocalDataItemEngine *localDataItemEngine() override { return nullptr; }
    const QString &databaseFilePath() override { return test.path(); }
    ServerPropertyEngine *serverPropertyEngine() override { return nullptr; }
    UserSessionSnapshotEngine *userSessionSnapshotEngine() override { return nullptr; }

    engine_test::TestEngine test;
    CountingUserEngine users;
};

} // namespace

class TestTesmarUserNameInputValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("lookedUp");

        QTest::newRow("empty") << QString() << false << QString()
                               << QStringLiteral("Must be min 1 character(s) long")
                               << QStringList();
        QTest::newRow("blank") << QStringLiteral("John Smith") << false
                               << QStringLiteral("johnsmith")
                               << QStringLiteral("Use ASCII printable characters only")
                               << QStringList();
        QTest::newRow("taken") << QStringLiteral("Alice") << false << QStringLiteral("Alice")
                               << QStringLiteral("The \"Alice\" username is already taken")
                               << QStringList{QStringLiteral("Alice")};
        QTest::newRow("free") << QStringLiteral("Bob") << true << QStringLiteral("bob") << QString()
                              << QStringList{QStringLiteral("Bob")};
        QTest::newRow("taken in another case")
            << QStringLiteral("alice") << true << QStringLiteral("alice") << QString()
            << QStringList{QStringLiteral("alice")};
    }

    void validate()
    {
        QFETCH(QString, name);
        CountingEngine engine;
        const InputValidationResult result = TesmarUserNameInputValidator(&engine).validate(name);
        QTEST(result.isValid(), "valid");
        QTEST(result.text(), "text");
        QTEST(result.message(), "message");
        QCOMPARE(result.color(), QStringLiteral("#ff0000"));
        QTEST(engine.users.lookedUpNames, "lookedUp");
    }

    void hint()
    {
        CountingEngine engine;
        QCOMPARE(TesmarUserNameInputValidator(&engine).hint(),
                 QStringLiteral("Username must be unique, from 1 to 128 characters long and "
                                "contain ASCII printable characters only."));
    }
};

STORAGE_TEST_MAIN(TestTesmarUserNameInputValidator)
#include "tst_tesmar_user_name_input_validator.moc"

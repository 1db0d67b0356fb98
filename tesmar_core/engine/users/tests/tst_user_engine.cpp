#include "dao/attachment_dao.h"
#include "dao/attachment_download_task_dao.h"
#include "dao/attachment_upload_task_dao.h"
#include "dao/room_dao.h"
#include "dao/text_message_dao.h"
#include "dao/user_picture_dao.h"
#include "dao/user_session_snapshot_dao.h"
#include "dao/user_to_room_relation_dao.h"
#include "engine_test_support.h"
#include "events/attachment_download_task_deleted_engine_event.h"
#include "events/attachment_upload_task_deleted_engine_event.h"
#include "events/engine_event.h"
#include "events/user_updated_engine_event.h"
#include "log_capture.h"
#include "rooms/room_engine.h"
#include "storage_test_support.h"
#include "users/user_engine.h"

using engine_test::TestEngine;
using storage_test::testAttachment;
using storage_test::testRelation;
using storage_test::testRoom;
using storage_test::testTextMessage;
using storage_test::testUser;

namespace {

QString quoted(const QString &text)
{
    return '"' + text + '"';
}

User withStatus(const User &user, UserStatus status)
{
    return User(user.userId(), user.userName(), user.passwordHash(), status, user.isAdmin(),
                user.properties(), user.createdUtcMillis(), user.lastModifiedUtcMillis() + 1);
}

User withEmailAddresses(const User &user, const QStringList &emailAddresses)
{
    UserProperties properties = user.properties();
    properties.setEmailAddresses(emailAddresses);
    return User(user.userId(), user.userName(), user.passwordHash(), user.status(), user.isAdmin(),
                properties, user.createdUtcMillis(), user.lastModifiedUtcMillis());
}

Room privateRoom(qint64 roomId)
{
    return Room(roomId, RoomType::Private, QString(), RoomProperties(), 3000 + roomId,
                4000 + roomId);
}

} // namespace

class TestUserEngine : public QObject
{
    Q_OBJECT

private slots:
    // Users 1 (administrator) to 5. Private room 10 holds 2 and 3, public room 20 holds 2 and 4,
    // private room 30 holds 3 and 4; user 5 is in no room. User 2 wrote message 100 (room 20,
    // attachments 1000 and 1001, the first with an upload task) and 102 (room 10, attachment
    // 1002 with a download task); user 3 wrote 103 (room 10, attachment 1003 with a download
    // task), user 4 wrote 104 (room 20) and user 3 wrote 105 (room 30). User 2 has a picture.
    void init()
    {
        m_test = std::make_unique<TestEngine>();
        Storage *storage = m_test->storage();
        m_users = m_test->engine()->userEngine();
        m_users->createUser(testUser(m_users->generateUserId(), "admin", true));
        for (const char *name : {"alice", "bob", "carol", "dave"})
            m_users->createUser(testUser(m_users->generateUserId(), name));
        storage->roomDao()->insertOrReplaceRoom(privateRoom(10));
        storage->roomDao()->insertOrReplaceRoom(testRoom(20, "public"));
        storage->roomDao()->insertOrReplaceRoom(privateRoom(30));
        for (const auto &[userId, roomId] :
             QList<std::pair<qint64, qint64>>{{2, 10}, {3, 10}, {2, 20}, {4, 20}, {3, 30}, {4, 30}})
            storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
                testRelation(userId, roomId));
        for (const auto &[textMessageId, userId, roomId] :
             QList<std::tuple<qint64, qint64, qint64>>{
                 {100, 2, 20}, {102, 2, 10}, {103, 3, 10}, {104, 4, 20}, {105, 3, 30}})
            storage->textMessageDao()->insertTextMessage(
                testTextMessage(textMessageId, userId, roomId));
        for (const auto &[attachmentId, textMessageId, roomId] :
             QList<std::tuple<qint64, qint64, qint64>>{
                 {1000, 100, 20}, {1001, 100, 20}, {1002, 102, 10}, {1003, 103, 10}})
            storage->attachmentDao()->insertAttachment(
                testAttachment(attachmentId, textMessageId, roomId));
        storage->attachmentUploadTaskDao()->insertOrReplaceAttachmentUploadTask(m_uploadTask1000);
        storage->attachmentDownloadTaskDao()->insertOrReplaceAttachmentDownloadTask(
            m_downloadTask1002);
        storage->attachmentDownloadTaskDao()->insertOrReplaceAttachmentDownloadTask(
            m_downloadTask1003);
        storage->userPictureDao()->insertOrReplaceUserPicture(
            UserPicture(2, "picture", UserPictureProperties(), 10, 20));
        m_test->takeEvents();
    }

    void cleanup() { m_test.reset(); }

    void createdOnce()
    {
        const qint64 userId = m_users->generateUserId();
        QCOMPARE(userId, 6);
        const User fields = testUser(userId, "erin");
        const User erin(userId, "erin", User::calculatePasswordHash("Erin-Pass-7731"),
                        UserStatus::Active, false, fields.properties(), fields.createdUtcMillis(),
                        fields.lastModifiedUtcMillis());
        m_users->createUser(erin);
        QCOMPARE(m_test->takeEventTexts(), QStringList{"UserCreatedEngineEvent[]"});
        QCOMPARE(m_users->userById(6).toString(), erin.toString());
        QVERIFY(User::checkPassword("Erin-Pass-7731", m_users->userById(6).passwordHash()));
        QVERIFY(!User::checkPassword("erin-pass-7731", m_users->userById(6).passwordHash()));

        test_support::LogCapture capture;
        m_users->createUser(testUser(6, "other"));
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList{"User already exists with userId= 6"});
        QVERIFY(m_test->takeEvents().isEmpty());
        QCOMPARE(m_users->userById(6).userName(), "erin");
        QVERIFY(m_users->generateUserId() > userId);
    }

    void updatedWithOldAndNew()
    {
        QList<std::pair<User, User>> seen;
        connect(m_test->engine(), &Engine::engineEvent, this, [&](const EngineEvent &event) {
            if (event.type() == EngineEventType::UserUpdated) {
                const auto &updated = static_cast<const UserUpdatedEngineEvent &>(event);
                seen.append({updated.user(), updated.oldUser()});
            }
        });
        const User before = m_users->userById(3);
        const User after = withStatus(before, UserStatus::Suspended);
        m_users->updateUser(after);
        m_users->updateUser(after);
        QCOMPARE(m_test->takeEventTexts(),
                 QStringList({"UserUpdatedEngineEvent[]", "UserUpdatedEngineEvent[]"}));
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].first.toString(), after.toString());
        QCOMPARE(seen[0].second.toString(), before.toString());
        QCOMPARE(seen[1].second.toString(), after.toString());
        QCOMPARE(m_users->userById(3).status(), UserStatus::Suspended);

        test_support::LogCapture capture;
        m_users->updateUser(testUser(9, "nobody"));
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList{quoted("User not found by userId=9.")});
        QVERIFY(m_test->takeEvents().isEmpty());
        QVERIFY(m_users->userById(9).isNull());
    }

    // Everything the user owns goes, each with its events, before the user's own event; the
    // private room takes its other member's message and memberships with it.
    void deletedWithEverythingItOwns()
    {
        const User alice = m_users->userById(2);
        UserSessionSnapshotDao *snapshots = m_test->storage()->userSessionSnapshotDao();
        for (qint64 userId : {2, 3})
            snapshots->insertUserSessionSnapshot(UserSessionSnapshot(
                QByteArray(32, char('0' + userId)), userId, UserSessionSnapshotProperties(), 1));
        test_support::LogCapture capture;
        m_users->deleteUser(2);
        QCOMPARE(m_test->takeEventTexts(),
                 QStringList({
                     AttachmentUploadTaskDeletedEngineEvent(m_uploadTask1000).toString(),
                     AttachmentDownloadTaskDeletedEngineEvent(m_downloadTask1002).toString(),
                     AttachmentDownloadTaskDeletedEngineEvent(m_downloadTask1003).toString(),
                     "UserToRoomRelationDeletedEngineEvent[m_userId=2, m_roomId=10, "
                     "m_usersToNotify={2,3}]",
                     "UserToRoomRelationDeletedEngineEvent[m_userId=3, m_roomId=10, "
                     "m_usersToNotify={2,3}]",
                     "RoomDeletedEngineEvent[m_roomId=10, m_deletedAttachmentIds.size()=1, "
                     "m_usersToNotify={2, 3}]",
                     "UserToRoomRelationDeletedEngineEvent[m_userId=2, m_roomId=20, "
                     "m_usersToNotify={2,4}]",
                     "UserPictureDeletedEngineEvent[m_userId=2]",
                     "UserDeletedEngineEvent[m_userId=2, m_deletedAttachmentIds.size()=3, "
                     "m_usersToNotify={1,2,3,4}]",
                 }));
        const QStringList debugLines = capture.texts(QtDebugMsg);
        QCOMPARE(debugLines.first(), "Starting to delete a user: " + quoted(alice.toString()));
        QCOMPARE(debugLines.last(), "User deleted successfully: " + quoted(alice.toString()));
        QVERIFY(capture.texts(QtCriticalMsg).isEmpty());
        QVERIFY(!capture.contains(alice.passwordHash()));

        Storage *storage = m_test->storage();
        QVERIFY(m_users->userById(2).isNull());
        QVERIFY(storage->userPictureDao()->findUserPictureByUserId(2).isNull());
        QCOMPARE(snapshots->allUserSessionSnapshots().size(), 1);
        QCOMPARE(snapshots->allUserSessionSnapshots().first().userId(), 3);
        QVERIFY(storage->textMessageDao()->selectTextMessageIdsByUserId(2).isEmpty());
        QCOMPARE(storage->textMessageDao()->textMessageCount(), 2);
        QVERIFY(!storage->textMessageDao()->findTextMessageByTextMessageId(104).isNull());
        QCOMPARE(storage->attachmentDao()->attachmentCount(), 0);
        QVERIFY(storage->attachmentUploadTaskDao()->selectAllAttachmentUploadTasks().isEmpty());
        QVERIFY(storage->attachmentDownloadTaskDao()->selectAllAttachmentDownloadTasks().isEmpty());
        QCOMPARE(m_test->engine()->roomEngine()->allRooms().roomIds(), FlatSet<qint64>({20, 30}));
        QCOMPARE(m_users->userIdsByRoomId(20), FlatSet<qint64>({4}));
        QCOMPARE(m_users->userIdsByRoomId(30), FlatSet<qint64>({3, 4}));

        capture.clear();
        m_users->deleteUser(2);
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList{quoted("User not found by userId=2.")});
        QVERIFY(m_test->takeEvents().isEmpty());
    }

    void deletedWithoutAnythingToNotifiesAdministrators()
    {
        m_users->deleteUser(5);
        QCOMPARE(m_test->takeEventTexts(),
                 QStringList({"UserPictureDeletedEngineEvent[m_userId=5]",
                              "UserDeletedEngineEvent[m_userId=5, "
                              "m_deletedAttachmentIds.size()=0, m_usersToNotify={1}]"}));
    }

    // Two updates within the second: one deletion, then the second timer finds nobody.
    void deferredDeletion()
    {
        m_users->updateUser(withStatus(m_users->userById(5), UserStatus::DeletionInProgress));
        m_users->updateUser(withStatus(m_users->userById(5), UserStatus::DeletionInProgress));
        QCOMPARE(m_test->takeEventTexts(),
                 QStringList({"UserUpdatedEngineEvent[]", "UserUpdatedEngineEvent[]"}));
        QVERIFY(!m_users->userById(5).isNull());

        test_support::LogCapture capture;
        QTRY_COMPARE_WITH_TIMEOUT(capture.texts(QtCriticalMsg),
                                  QStringList{quoted("User not found by userId=5.")}, 10000);
        QCOMPARE(m_test->takeEventTexts(),
                 QStringList({"UserPictureDeletedEngineEvent[m_userId=5]",
                              "UserDeletedEngineEvent[m_userId=5, "
                              "m_deletedAttachmentIds.size()=0, m_usersToNotify={1}]"}));
        QVERIFY(m_users->userById(5).isNull());
    }

    // An account set back before the delay ends is kept.
    void deferredDeletionOfAUserSetBack()
    {
        const User dave = m_users->userById(5);
        m_users->updateUser(withStatus(dave, UserStatus::DeletionInProgress));
        m_users->updateUser(withStatus(dave, UserStatus::Suspended));
        m_test->takeEvents();
        test_support::LogCapture capture;
        QTest::qWait(1500);
        QVERIFY(m_test->takeEvents().isEmpty());
        QVERIFY(capture.texts(QtCriticalMsg).isEmpty());
        QCOMPARE(m_users->userById(5).status(), UserStatus::Suspended);
    }

    void userByEmailAddress_data()
    {
        QTest::addColumn<QString>("emailAddress");
        QTest::addColumn<qint64>("userId");
        QTest::newRow("exact") << "bob@example.org" << qint64(3);
        QTest::newRow("other case") << "BOB@Example.ORG" << qint64(3);
        QTest::newRow("second address") << "carol@work.example" << qint64(0);
        QTest::newRow("first of two with the address") << "shared@example.org" << qint64(2);
        QTest::newRow("unknown") << "nobody@example.org" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("blank") << "  " << qint64(0);
    }

    // Users 1 and 5 have no address at all.
    void userByEmailAddress()
    {
        QFETCH(QString, emailAddress);
        m_users->updateUser(withEmailAddresses(m_users->userById(1), {}));
        m_users->updateUser(withEmailAddresses(m_users->userById(5), {}));
        m_users->updateUser(withEmailAddresses(m_users->userById(2), {"Shared@example.org"}));
        m_users->updateUser(
            withEmailAddresses(m_users->userById(4), {"shared@example.org", "carol@work.example"}));
        const User found = m_users->userByEmailAddress(emailAddress);
        QTEST(found.isNull() ? qint64(0) : found.userId(), "userId");
    }

    void queries()
    {
        QCOMPARE(m_users->allUsers().userIds(), FlatSet<qint64>({1, 2, 3, 4, 5}));
        QCOMPARE(m_users->userByName("bob").userId(), 3);
        QVERIFY(m_users->userByName("Bob").isNull());
        QCOMPARE(m_users->usersByUserIds({2, 4, 7, 9}).userIds(), FlatSet<qint64>({2, 4}));
        QVERIFY(m_users->usersByUserIds({}).isEmpty());
        QCOMPARE(m_users->usersByRoomId(20).userIds(), FlatSet<qint64>({2, 4}));
        QCOMPARE(m_users->userIdsByRoomId(30), FlatSet<qint64>({3, 4}));
        QVERIFY(m_users->userIdsByRoomId(40).isEmpty());

        QCOMPARE(m_users->userIdsToNotifyAboutUser(3), FlatSet<qint64>({1, 2, 3, 4}));
        QCOMPARE(m_users->userIdsToNotifyAboutUser(5), FlatSet<qint64>({1}));
        QCOMPARE(m_users->userIdsToNotifyAboutUserAmong(3, {1, 3, 4, 5, 9}),
                 FlatSet<qint64>({1, 3, 4}));
        QCOMPARE(m_users->userIdsToNotifyAboutUserAmong(5, {2, 3, 5}), FlatSet<qint64>());
        QVERIFY(m_users->userCountToNotifyAboutUserAtMost(3) >= 4);
        QVERIFY(m_users->userCountToNotifyAboutUserAtMost(5) >= 1);
        QVERIFY(m_test->takeEvents().isEmpty());
    }

private:
    std::unique_ptr<TestEngine> m_test;
    UserEngine *m_users = nullptr;
    const AttachmentUploadTask m_uploadTask1000{1000, "/tmp/upload1000",
                                                AttachmentUploadTaskState::Active};
    const AttachmentDownloadTask m_downloadTask1002{1002, "/tmp/download1002",
                                                    AttachmentDownloadTaskState::Completed};
    const AttachmentDownloadTask m_downloadTask1003{1003, "/tmp/download1003",
                                                    AttachmentDownloadTaskState::Paused};
};

STORAGE_TEST_MAIN(TestUserEngine)

#include "tst_user_engine.moc"

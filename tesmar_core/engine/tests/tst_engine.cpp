#include "attachments/attachment_download_task_engine.h"
#include "attachments/attachment_engine.h"
#include "attachments/attachment_upload_task_engine.h"
#include "dao/room_dao.h"
#include "dao/user_dao.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "engine_test_support.h"
#include "events/engine_event.h"
#include "local_data/local_data_item_engine.h"
#include "log_capture.h"
#include "rooms/room_engine.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server_properties/server_property_engine.h"
#include "storage_cache.h"
#include "storage_impl.h"
#include "storage_test_support.h"
#include "text_messages/text_message_engine.h"
#include "user_sessions/user_session_snapshot_engine.h"
#include "users/user_engine.h"
#include "users/user_picture_engine.h"

#include <QPointer>
#include <QTemporaryDir>

using engine_test::TestEngine;
using storage_test::testRelation;
using storage_test::testRoom;
using storage_test::testUser;

class TestEngineFacade : public QObject
{
    Q_OBJECT

private slots:
    void adoptsTheStorageAndKeepsItsEngines()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tesmar_server_database_v9.db"));
        QObject formerParent;
        QPointer<StorageImpl> store = new StorageImpl(path);
        QPointer<StorageCache> storage =
            StorageCache::create(std::unique_ptr<Storage>(store), &formerParent);
        std::unique_ptr<Engine> engine(
            Engine::create(std::unique_ptr<StorageCache>(storage), nullptr));
        QCOMPARE(storage->parent(), engine.get());
        QVERIFY(formerParent.children().isEmpty());
        QCOMPARE(engine->databaseFilePath(), path);

        const auto parts = [&engine] {
            return QObjectList{engine->userEngine(),
                               engine->userPictureEngine(),
                               engine->roomEngine(),
                               engine->userToRoomRelationEngine(),
                               engine->textMessageEngine(),
                               engine->attachmentEngine(),
                               engine->attachmentUploadTaskEngine(),
                               engine->attachmentDownloadTaskEngine(),
                               engine->localDataItemEngine(),
                               engine->serverPropertyEngine(),
                               engine->userSessionSnapshotEngine()};
        };
        const QObjectList engines = parts();
        for (QObject *part : engines)
            QVERIFY(part);
        // Destroyed in this order: the storage first, then the engines as they were made.
        QCOMPARE(engine->children(), QObjectList{storage} + engines);
        QCOMPARE(parts(), engines);

        engine.reset();
        QVERIFY(storage.isNull());
        QVERIFY(store.isNull());
    }

    void errorTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("attachment") << attachmentNotFoundErrorText(12)
                                    << QStringLiteral("Attachment not found by attachmentId=12.");
        QTest::newRow("room") << roomNotFoundErrorText(4)
                              << QStringLiteral("Room not found by roomId=4.");
        QTest::newRow("message exists")
            << textMessageAlreadyExistsErrorText(9)
            << QStringLiteral("TextMessage already exists with textMessageId=9.");
        QTest::newRow("message") << textMessageNotFoundErrorText(9)
                                 << QStringLiteral("TextMessage not found by textMessageId=9.");
        QTest::newRow("top level")
            << topLevelTextMessageExpectedErrorText(9)
            << QStringLiteral("Top level TextMessage expected by textMessageId=9.");
        QTest::newRow("user") << userNotFoundErrorText(5)
                              << QStringLiteral("User not found by userId=5.");
        QTest::newRow("relation") << userToRoomRelationNotFoundErrorText(3, 8)
                                  << QStringLiteral(
                                         "UserToRoomRelation not found by userId=3 and roomId=8.");
        QTest::newRow("negative ids")
            << userToRoomRelationNotFoundErrorText(-3, -9223372036854775807LL - 1)
            << QStringLiteral("UserToRoomRelation not found by userId=-3 and "
                              "roomId=-9223372036854775808.");
        QTest::newRow("largest id")
            << userNotFoundErrorText(9223372036854775807LL)
            << QStringLiteral("User not found by userId=9223372036854775807.");
    }

    void errorTexts()
    {
        QFETCH(QString, text);
        QTEST(text, "expected");
    }

    // Each event reaches a listener of the facade once, before the changing call returns.
    void eventsArriveOnceInsideTheCall()
    {
        TestEngine test;
        test.storage()->userDao()->insertOrReplaceUser(testUser(1, QStringLiteral("ann")));
        test.storage()->roomDao()->insertOrReplaceRoom(testRoom(10, QStringLiteral("lobby")));
        bool callReturned = true;
        QList<bool> seenBeforeReturn;
        connect(test.engine(), &Engine::engineEvent, this,
                [&](const EngineEvent &) { seenBeforeReturn.append(!callReturned); });

        callReturned = false;
        test.engine()->userToRoomRelationEngine()->createUserToRoomRelation(testRelation(1, 10));
        callReturned = true;
        callReturned = false;
        test.engine()->userToRoomRelationEngine()->deleteUserToRoomRelation(1, 10);
        callReturned = true;

        QCOMPARE(seenBeforeReturn, QList<bool>({true, true}));
        QCOMPARE(test.takeEventTexts(),
                 QStringList({"UserToRoomRelationCreatedEngineEvent[m_userId=1, m_roomId=10]",
                              "UserToRoomRelationDeletedEngineEvent[m_userId=1, m_roomId=10, "
                              "m_usersToNotify={1}]"}));
    }

    // A listener's own changes arrive nested inside the event that caused them.
    void nestedEventsKeepTheirOrder()
    {
        TestEngine test;
        UserDao *users = test.storage()->userDao();
        for (qint64 userId : {1, 2, 3})
            users->insertOrReplaceUser(testUser(userId, QStringLiteral("user%1").arg(userId)));
        test.storage()->roomDao()->insertOrReplaceRoom(testRoom(10, QStringLiteral("lobby")));
        UserToRoomRelationEngine *relations = test.engine()->userToRoomRelationEngine();
        QStringList order;
        connect(test.engine(), &Engine::engineEvent, this, [&](const EngineEvent &event) {
            order.append(QStringLiteral("begin ") + event.toString());
            // Each new member brings the next user along.
            if (event.type() == EngineEventType::UserToRoomRelationCreated &&
                relations->userIdsByRoomId(10).size() < 3)
                relations->createUserToRoomRelation(
                    testRelation(relations->userIdsByRoomId(10).size() + 1, 10));
            order.append(QStringLiteral("end ") + event.toString());
        });

        relations->createUserToRoomRelation(testRelation(1, 10));

        const QString one = "UserToRoomRelationCreatedEngineEvent[m_userId=1, m_roomId=10]";
        const QString two = "UserToRoomRelationCreatedEngineEvent[m_userId=2, m_roomId=10]";
        const QString three = "UserToRoomRelationCreatedEngineEvent[m_userId=3, m_roomId=10]";
        QCOMPARE(order, QStringList({"begin " + one, "begin " + two, "begin " + three,
                                     "end " + three, "end " + two, "end " + one}));
        QCOMPARE(test.takeEventTexts(), QStringList({one, two, three}));
    }

    void logLinesHaveNoSourcePosition()
    {
        TestEngine test;
        test_support::LogCapture capture;
        test.engine()->userToRoomRelationEngine()->deleteUserToRoomRelation(3, 8);
        QList<test_support::CapturedLogLine> lines = capture.lines();
        lines.removeIf([](const auto &line) { return line.type != QtCriticalMsg; });
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].category, QStringLiteral("default"));
        QCOMPARE(lines[0].text,
                 QStringLiteral("\"UserToRoomRelation not found by userId=3 and roomId=8.\""));
        QVERIFY(lines[0].function.isEmpty());
        QCOMPARE(lines[0].line, 0);
    }
};

STORAGE_TEST_MAIN(TestEngineFacade)

#include "tst_engine.moc"

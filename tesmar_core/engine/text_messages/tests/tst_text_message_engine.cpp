/*
 * Exercises the text message engine on a small fixture of users, rooms, messages and attachments,
 * and compares results, stored records, log lines and the order of events. The fixture is written
 * through the DAOs before the event slot is connected, so it leaves no events of its own. That
 * slot turns each event into a short text in one list and keeps the payloads, so a single list
 * comparison shows both which events came and in what order. The recorded state is cleared after
 * each test because Qt Test runs them on the same object.
 */
#include "attachments/attachment_engine.h"
#include "dao/attachment_dao.h"
#include "dao/attachment_upload_task_dao.h"
#include "dao/room_dao.h"
#include "dao/text_message_dao.h"
#include "dao/user_dao.h"
#include "dao/user_to_room_relation_dao.h"
#include "engine_test_support.h"
#include "events/attachment_deleted_engine_event.h"
#include "events/local_data_item_created_engine_event.h"
#include "events/text_message_deleted_engine_event.h"
#include "events/text_messages_created_engine_event.h"
#include "events/text_messages_marked_as_read_engine_event.h"
#include "events/text_messages_updated_engine_event.h"
#include "local_data/local_data_item_engine.h"
#include "log_capture.h"
#include "storage_test_support.h"
#include "text_messages/text_message_engine.h"

#include <QDateTime>

#include <limits>

using engine_test::TestEngine;
using storage_test::testAttachment;
using storage_test::testRelation;
using storage_test::testRoom;
using storage_test::testTextMessage;
using storage_test::testUser;

namespace {

// Joins the ids with commas in the iteration order of the set, which the tests expect to be
// ascending, as in "102,300". An empty set gives an empty text.
QString idsText(const TextMessageSet &textMessages)
{
    QStringList ids;
    for (const TextMessage &textMessage : textMessages)
        ids.append(QString::number(textMessage.textMessageId()));
    return ids.join(',');
}

// Copies a message with another author, room and parent but the same id, content and times. When
// one of the three differs from the stored message, the engine takes the record for a re-keying.
TextMessage withParent(const TextMessage &textMessage, qint64 userId, qint64 roomId,
                       qint64 parentTextMessageId)
{
    return TextMessage(textMessage.textMessageId(), userId, roomId, parentTextMessageId,
                       textMessage.textMessageType(), textMessage.textMarkupType(),
                       textMessage.text(), textMessage.properties(), textMessage.createdUtcMillis(),
                       textMessage.lastModifiedUtcMillis());
}

// Takes the message by value, so the caller's own copy stays unchanged and can serve as the
// expected old record.
TextMessage withText(TextMessage textMessage, const QString &text)
{
    textMessage.setText(text);
    return textMessage;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the slot of the same name without the ending, and init and cleanup run around each test and each
// of its rows.
class TestTextMessageEngine : public QObject
{
    Q_OBJECT

private slots:
    // Users 1 and 2 in room 10, users 1 and 3 in room 20. In room 10: message 100 of user 1
    // with the discussion 101 (user 2) and 102 (user 1); attachments 30 of 100, 31 of 101 (with
    // an upload task) and 32 of 102. In room 20: message 200 of user 3 with attachment 33.
    void init()
    {
        // A new engine with its own storage for each run, so ids, counts and stored records do not
        // depend on the tests that ran before.
        m_test = std::make_unique<TestEngine>();
        Storage *storage = m_test->storage();
        for (qint64 userId : {1, 2, 3})
            storage->userDao()->insertOrReplaceUser(
                testUser(userId, QStringLiteral("user%1").arg(userId)));
        storage->roomDao()->insertOrReplaceRoom(testRoom(10, QStringLiteral("lobby")));
        storage->roomDao()->insertOrReplaceRoom(testRoom(20, QStringLiteral("garden")));
        for (const auto &[userId, roomId] :
             QList<QPair<qint64, qint64>>{{1, 10}, {2, 10}, {1, 20}, {3, 20}})
            storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
                testRelation(userId, roomId));
        // Inserted through the DAO, which bypasses the engine's checks and events. The optional
        // last argument is the parent, so 101 and 102 become replies to 100.
        TextMessageDao *textMessages = storage->textMessageDao();
        textMessages->insertTextMessage(testTextMessage(100, 1, 10));
        textMessages->insertTextMessage(testTextMessage(101, 2, 10, 100));
        textMessages->insertTextMessage(testTextMessage(102, 1, 10, 100));
        textMessages->insertTextMessage(testTextMessage(200, 3, 20));
        for (const auto &[attachmentId, textMessageId, roomId] :
             QList<std::tuple<qint64, qint64, qint64>>{
                 {30, 100, 10}, {31, 101, 10}, {32, 102, 10}, {33, 200, 20}})
            storage->attachmentDao()->insertAttachment(
                testAttachment(attachmentId, textMessageId, roomId));
        // Only attachment 31 has an upload task, which lets the deletion test check that the task
        // disappears with its attachment.
        storage->attachmentUploadTaskDao()->insertOrReplaceAttachmentUploadTask(
            AttachmentUploadTask(31, QStringLiteral("/up/31"), AttachmentUploadTaskState::Active));
        m_textMessages = m_test->engine()->textMessageEngine();
        // Connected last, so m_events is empty when a test begins.
        connect(m_test->engine(), &Engine::engineEvent, this, &TestTextMessageEngine::record);
    }

    void cleanup()
    {
        // The engine goes before the recorded state is cleared, so an event sent while it is torn
        // down cannot reach the next test. m_textMessages belongs to that engine and must not be
        // used until init sets it again.
        m_test.reset();
        m_events.clear();
        m_created = {};
        m_updated = {};
        m_updatedOld = {};
        m_deleted.clear();
    }

    void isPartOfTheEngine()
    {
        // As a QObject child of the engine, the text message engine is destroyed with it, which is
        // why the test keeps a plain pointer.
        QCOMPARE(m_textMessages->parent(), m_test->engine());
        QCOMPARE(m_test->engine()->textMessageEngine(), m_textMessages);
    }

    // Read by the author alone at the creation time, whatever the caller's properties hold.
    void createdFromFields()
    {
        // Read times are preset for another user and for the author, so the test can tell
        // replacing the whole object from overwriting the author's entry alone. The priority is
        // there to show that other properties survive.
        TextMessageProperties properties;
        properties.mutableTextMessageReadTimestamps().setReadTimestamp(2, 1234);
        properties.mutableTextMessageReadTimestamps().setReadTimestamp(1, 99);
        properties.setPriority(TextMessagePriority::High);
        // This call uses up an id itself, hence firstId + 1 for the created message.
        const qint64 firstId = m_textMessages->nextTextMessageId();
        // The engine reads the clock inside the call, so the creation time is checked to lie
        // between two readings taken around it.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();

        // The parent is not looked at.
        bool isStored = false;
        const qint64 id = m_textMessages->createTextMessage(1, 10, 999, TextMessageType::Issue,
                                                            TextMarkupType::TextMarkdown, "hello",
                                                            properties, &isStored);

        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(isStored);
        QCOMPARE(id, firstId + 1);
        const TextMessage stored = m_textMessages->textMessageById(id);
        QVERIFY(!stored.isNull());
        QCOMPARE(stored.userId(), 1);
        QCOMPARE(stored.roomId(), 10);
        QCOMPARE(stored.parentTextMessageId(), 999);
        QCOMPARE(stored.textMessageType(), TextMessageType::Issue);
        QCOMPARE(stored.textMarkupType(), TextMarkupType::TextMarkdown);
        QCOMPARE(stored.text(), QStringLiteral("hello"));
        QCOMPARE(stored.properties().priority(), TextMessagePriority::High);
        QVERIFY(stored.createdUtcMillis() >= before && stored.createdUtcMillis() <= after);
        QCOMPARE(stored.lastModifiedUtcMillis(), stored.createdUtcMillis());
        // The map must hold exactly one entry: user 2's 1234 is gone, and the author's 99 has
        // become the creation time.
        QCOMPARE(stored.properties().textMessageReadTimestamps().readUtcMillisByUserId(),
                 (QMap<qint64, qint64>{{1, stored.createdUtcMillis()}}));
        // The suffix "new" comes from the event's newly-created flag, which the batch store leaves
        // off.
        QCOMPARE(m_events, QStringList{QStringLiteral("created %1 new").arg(id)});
        QCOMPARE(m_created.textMessages(), QList<TextMessage>{stored});
    }

    // Nothing stored and nothing announced; an id allocated from fields is never used.
    void creationRefused_data()
    {
        QTest::addColumn<qint64>("textMessageId");
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<qint64>("roomId");
        QTest::addColumn<QString>("line");
        // Each row breaks one rule only: 101 is taken while user 1 and room 20 exist, and 300 is
        // free while either the author or the room is missing.
        QTest::newRow("id exists") << qint64(101) << qint64(1) << qint64(20)
                                   << "\"TextMessage already exists with textMessageId=101.\"";
        QTest::newRow("author missing")
            << qint64(300) << qint64(7) << qint64(10) << "\"User not found by userId=7.\"";
        QTest::newRow("room missing")
            << qint64(300) << qint64(1) << qint64(70) << "\"Room not found by roomId=70.\"";
    }

    void creationRefused()
    {
        QFETCH(qint64, textMessageId);
        QFETCH(qint64, userId);
        QFETCH(qint64, roomId);
        QFETCH(QString, line);
        // For the free id 300 this is the text of a null message, so the same comparison after the
        // call shows both that nothing was stored under 300 and that 101 was not overwritten.
        const QString before = m_textMessages->textMessageById(textMessageId).toString();

        test_support::LogCapture capture;
        m_textMessages->createTextMessage(testTextMessage(textMessageId, userId, roomId));
        // The quotes belong to the expected text, because QDebug puts them around a QString. The
        // debug line below is streamed as a literal and has none.
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList{line});
        QCOMPARE(capture.texts(QtDebugMsg), QStringList{"doCreateTextMessage failed"});
        for (const test_support::CapturedLogLine &logLine : capture.lines()) {
            // The engine's log lines are expected in the default category and without a function
            // name or line number.
            QCOMPARE(logLine.category, QStringLiteral("default"));
            QVERIFY(logLine.function.isEmpty());
            QCOMPARE(logLine.line, 0);
        }
        QCOMPARE(m_textMessages->textMessageById(textMessageId).toString(), before);
        QVERIFY(m_events.isEmpty());

        // The overload tested next allocates its own id, so the case of a taken id does not apply
        // to it.
        if (textMessageId == 101)
            return;
        capture.clear();
        // Starts as true, so the false checked below must have been written by the call.
        bool isStored = true;
        const qint64 id = m_textMessages->createTextMessage(
            userId, roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain, "lost",
            TextMessageProperties(), &isStored);
        QVERIFY(!isStored);
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList{line});
        QVERIFY(m_textMessages->textMessageById(id).isNull());
        QVERIFY(m_events.isEmpty());
        // The refused call used up its id, so the next allocation is one higher, while the count
        // stays at the four messages of the fixture.
        QCOMPARE(m_textMessages->nextTextMessageId(), id + 1);
        QCOMPARE(m_textMessages->textMessageCount(), 4);
    }

    // The discussion first (each message with its attachments), then the message's own
    // attachments, then the message; the upload task goes with its attachment.
    void deletedWithDiscussionAndAttachments()
    {
        // Read before the deletion, to be compared with the record that the deleted event carries.
        const TextMessage stored = m_textMessages->textMessageById(100);
        m_textMessages->deleteTextMessage(100);

        QCOMPARE(m_events, QStringList({"attachment 31 of 101 deleted", "deleted 101",
                                        "attachment 32 of 102 deleted", "deleted 102",
                                        "attachment 30 of 100 deleted", "deleted 100"}));
        // Message 100 is deleted last in its own cascade, so its event is the last one recorded.
        QCOMPARE(m_deleted.constLast().toString(), stored.toString());
        QCOMPARE(m_test->takeEventTexts().constLast(), "TextMessageDeletedEngineEvent[]");
        QCOMPARE(m_textMessages->textMessageIdToLastModifiedMap(10).size(), 0);
        // Message 200 and its attachment 33 lie outside the discussion and are all that remains.
        QCOMPARE(m_textMessages->textMessageCount(), 1);
        QCOMPARE(m_test->engine()->attachmentEngine()->attachmentCount(), 1);
        QVERIFY(m_test->storage()
                    ->attachmentUploadTaskDao()
                    ->findAttachmentUploadTaskByAttachmentId(31)
                    .isNull());
        m_events.clear();

        // Deleting the same id again must leave one log line and no event.
        test_support::LogCapture capture;
        m_textMessages->deleteTextMessage(100);
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList{"\"TextMessage not found by textMessageId=100.\""});
        QVERIFY(m_events.isEmpty());
    }

    // A discussion that leads back to its own message ends.
    void deletedWhenItsOwnParent()
    {
        // Goes in through the DAO with its own id as parent. The cascade finds 300 among its own
        // replies and would enter it without end if it did not keep the ids being deleted.
        m_test->storage()->textMessageDao()->insertTextMessage(testTextMessage(300, 1, 10, 300));
        test_support::LogCapture capture;
        m_textMessages->deleteTextMessage(300);
        QCOMPARE(m_events, QStringList{"deleted 300"});
        QCOMPARE(capture.count(QtCriticalMsg), 0);
        QVERIFY(m_textMessages->textMessageById(300).isNull());
    }

    // Each message alone, ascending; a message already gone with a discussion is logged.
    void bulkDeletions_data()
    {
        // The number selects the method under test: 0 deletes by user, 1 by room and 2 by id
        // range.
        QTest::addColumn<int>("call");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<qint64>>("left");
        // Shared by the first two rows, because both reach 100 first and its cascade takes 101 and
        // 102. Reply 101 goes in the user row too, although user 2 wrote it.
        const QStringList all = {"attachment 31 of 101 deleted", "deleted 101",
                                 "attachment 32 of 102 deleted", "deleted 102",
                                 "attachment 30 of 100 deleted", "deleted 100"};
        // User 1 wrote 100 and 102: the reply is gone with the top-level message.
        QTest::newRow("by user") << 0 << all
                                 << QStringList{"\"TextMessage not found by textMessageId=102.\""}
                                 << QList<qint64>{200};
        // The ids 100, 101 and 102 are gathered before the first deletion, so the two replies are
        // looked for again after 100 has taken them, and each leaves a line.
        QTest::newRow("by room") << 1 << all
                                 << QStringList({"\"TextMessage not found by textMessageId=101.\"",
                                                 "\"TextMessage not found by textMessageId=102.\""})
                                 << QList<qint64>{200};
        // Both ends of the range count. Neither of the two replies is the parent of the other, so
        // no id is met twice and nothing is logged, and 100 stays.
        QTest::newRow("by range") << 2
                                  << QStringList({"attachment 31 of 101 deleted", "deleted 101",
                                                  "attachment 32 of 102 deleted", "deleted 102"})
                                  << QStringList() << QList<qint64>({100, 200});
    }

    void bulkDeletions()
    {
        // One capture covers the whole call, so the lines of all the cascades it starts are
        // compared together with the row.
        QFETCH(int, call);
        test_support::LogCapture capture;
        if (call == 0)
            m_textMessages->deleteTextMessagesByUserId(1);
        else if (call == 1)
            m_textMessages->deleteTextMessagesByRoomId(10);
        else
            m_textMessages->deleteTextMessagesByRoomIdAndTextMessageIdRange(
                10, EntityIdRange(101, 102));
        // QTEST compares with the column of that name in the current row, so the expected values
        // need no fetching.
        QTEST(m_events, "events");
        QTEST(capture.texts(QtCriticalMsg), "lines");
        QList<qint64> left;
        for (qint64 id : {100, 101, 102, 200}) {
            if (!m_textMessages->textMessageById(id).isNull())
                left.append(id);
        }
        QTEST(left, "left");
    }

    // Written as passed, announced with the record as it was, also when nothing changed.
    void updatedInPlace()
    {
        const TextMessage stored = m_textMessages->textMessageById(101);
        // Text, type and properties change while author, room and parent stay, so this takes the
        // in-place path: no deletion precedes the update.
        TextMessage issue = withText(stored, QStringLiteral("now an issue"));
        issue.setTextMessageType(TextMessageType::Issue);
        issue.mutableProperties().setIssueStatus(IssueStatus::InProgress);
        issue.mutableProperties().setIssueAssignees({2});

        m_textMessages->updateTextMessage(issue);
        // The single entry also shows that reply 101 kept its attachment, since a re-keying would
        // have announced a deletion first.
        QCOMPARE(m_events, QStringList{"updated 101"});
        QCOMPARE(m_updated.textMessages(), QList<TextMessage>{issue});
        QCOMPARE(m_updatedOld.textMessages(), QList<TextMessage>{stored});
        QCOMPARE(m_textMessages->textMessageById(101).toString(), issue.toString());
        // The issue chart follows.
        const IssueChart chart = m_textMessages->issueChart(IssueFilter());
        // The chart is asked without restrictions and must already show 101 under its new status,
        // with user 2 as the only assignee.
        QCOMPARE(chart.textMessageIdsByIssueStatus().value(IssueStatus::InProgress),
                 FlatSet<qint64>({101}));
        QCOMPARE(chart.assigneeUserIds(), FlatSet<qint64>({2}));

        m_events.clear();
        // Passing an equal record again is still a write with an event.
        m_textMessages->updateTextMessage(issue);
        QCOMPARE(m_events, QStringList{"updated 101"});
        // The old record is now the issue itself, which shows that the first update was the one
        // read back from the storage.
        QCOMPARE(m_updatedOld.textMessages(), QList<TextMessage>{issue});
    }

    void updateOfAMissingMessageRefused()
    {
        // An update never creates: the unknown id 500 stays absent, whereas
        // insertOrUpdateTextMessages would store such a record.
        test_support::LogCapture capture;
        m_textMessages->updateTextMessage(testTextMessage(500, 1, 10));
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList{"\"TextMessage not found by textMessageId=500.\""});
        QVERIFY(m_events.isEmpty());
        QVERIFY(m_textMessages->textMessageById(500).isNull());
    }

    // Another author, room or parent: the stored message goes with its discussion and
    // attachments, and the record is created again under its id.
    void reKeyed_data()
    {
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<qint64>("roomId");
        QTest::addColumn<qint64>("parentTextMessageId");
        // Each row changes one field of message 100, which user 1 wrote in room 10 without a
        // parent. The new parent 200 lies in another room, which does not matter here because
        // parents are not checked.
        QTest::newRow("other room") << qint64(1) << qint64(20) << qint64(0);
        QTest::newRow("other parent") << qint64(1) << qint64(10) << qint64(200);
        QTest::newRow("other author") << qint64(2) << qint64(10) << qint64(0);
    }

    void reKeyed()
    {
        QFETCH(qint64, userId);
        QFETCH(qint64, roomId);
        QFETCH(qint64, parentTextMessageId);
        const TextMessage stored = m_textMessages->textMessageById(100);
        // Id, text, properties and times are carried over, so the record differs from the stored
        // one in the row's field alone.
        const TextMessage record = withParent(stored, userId, roomId, parentTextMessageId);

        test_support::LogCapture capture;
        m_textMessages->updateTextMessage(record);

        // The warning is the sign of the re-keying path, and it has no quotes because it is
        // streamed as a literal.
        QCOMPARE(capture.texts(QtWarningMsg),
                 QStringList{"TextMessage database keys or parent changed"});
        QCOMPARE(capture.count(QtCriticalMsg), 0);
        // The old message goes with its whole discussion, and then a single updated event follows.
        // No created event may appear, although the record is inserted anew.
        QCOMPARE(m_events,
                 QStringList({"attachment 31 of 101 deleted", "deleted 101",
                              "attachment 32 of 102 deleted", "deleted 102",
                              "attachment 30 of 100 deleted", "deleted 100", "updated 100"}));
        QCOMPARE(m_updated.textMessages(), QList<TextMessage>{record});
        // The old record in the event is the one from before the deletion, so listeners can still
        // see the former author, room and parent.
        QCOMPARE(m_updatedOld.textMessages(), QList<TextMessage>{stored});
        QCOMPARE(m_textMessages->textMessageById(100).toString(), record.toString());
        QVERIFY(m_textMessages->textMessageById(101).isNull());
        // Only the message itself is stored again; its replies and attachments are not restored.
        QVERIFY(m_textMessages->textMessageById(102).isNull());
        QVERIFY(m_test->engine()->attachmentEngine()->attachmentById(30).isNull());
    }

    // A new author or room that does not exist: nothing deleted, nothing announced.
    void reKeyingRefused_data()
    {
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<qint64>("roomId");
        QTest::addColumn<QString>("line");
        // Every row changes the identity of message 100 to something that cannot be stored, so a
        // deletion made before the check would lose the message.
        QTest::newRow("author missing")
            << qint64(7) << qint64(10) << "\"User not found by userId=7.\"";
        QTest::newRow("room missing")
            << qint64(1) << qint64(70) << "\"Room not found by roomId=70.\"";
    }

    void reKeyingRefused()
    {
        QFETCH(qint64, userId);
        QFETCH(qint64, roomId);
        QFETCH(QString, line);
        const TextMessage stored = m_textMessages->textMessageById(100);

        // The first pass uses updateTextMessage and the second insertOrUpdateTextMessages. Each
        // has its own re-keying branch, so each has to prove that it checks before it deletes.
        for (int batch = 0; batch < 2; ++batch) {
            test_support::LogCapture capture;
            const TextMessage record = withParent(stored, userId, roomId, 0);
            if (batch)
                m_textMessages->insertOrUpdateTextMessages(TextMessageSet(record));
            else
                m_textMessages->updateTextMessage(record);

            QCOMPARE(capture.texts(QtCriticalMsg), QStringList{line});
            // No warning either, since the author and room are checked before the re-keying is
            // logged.
            QCOMPARE(capture.count(QtWarningMsg), 0);
            QVERIFY(m_events.isEmpty());
            QCOMPARE(m_textMessages->textMessageById(100).toString(), stored.toString());
            // Both replies and all four attachments are still there, so the cascade never started.
            QCOMPARE(m_textMessages->discussionTextMessageIds(100), FlatSet<qint64>({101, 102}));
            QCOMPARE(m_test->engine()->attachmentEngine()->attachmentCount(), 4);
        }
    }

    // New, changed, re-keyed and refused records: the re-keyed one's deletions at once, then
    // one created event (not newly created) and one updated event.
    void batchStore()
    {
        // One record for each way through the batch: 200 with a new text keeps its identity, reply
        // 102 becomes top-level, 300 is an unused id, and 301 names user 9, who does not exist.
        const TextMessage changed = withText(m_textMessages->textMessageById(200), "edited");
        const TextMessage reKeyed = withParent(m_textMessages->textMessageById(102), 1, 10, 0);
        const TextMessage created = testTextMessage(300, 2, 10);
        const TextMessage refused = testTextMessage(301, 9, 10);

        test_support::LogCapture capture;
        // The records are passed out of order, while the results below are expected by ascending
        // id.
        m_textMessages->insertOrUpdateTextMessages(
            TextMessageSet({refused, changed, created, reKeyed}));

        QCOMPARE(capture.texts(QtCriticalMsg), QStringList{"\"User not found by userId=9.\""});
        // The batch re-keys through its own branch, which does not log the warning that
        // updateTextMessage gives.
        QCOMPARE(capture.count(QtWarningMsg), 0);
        // Reply 102 appears as deleted and then as created together with 300, while 100 and 101
        // are not touched. The deletion comes first because it is announced within the loop.
        QCOMPARE(m_events, QStringList({"attachment 32 of 102 deleted", "deleted 102",
                                        "created 102,300", "updated 200"}));
        QCOMPARE(m_created.textMessages(), QList<TextMessage>({reKeyed, created}));
        QCOMPARE(m_updated.textMessages(), QList<TextMessage>{changed});
        // The old record equals a freshly built fixture message, so the event shows 200 as it was
        // before the edit.
        QCOMPARE(m_updatedOld.textMessages(), QList<TextMessage>{testTextMessage(200, 3, 20)});
        QCOMPARE(m_textMessages->textMessageById(102).toString(), reKeyed.toString());
        QCOMPARE(m_textMessages->textMessageById(200).text(), QStringLiteral("edited"));
        QVERIFY(m_textMessages->textMessageById(301).isNull());

        m_events.clear();
        m_textMessages->insertOrUpdateTextMessages(TextMessageSet());
        // Neither an empty batch nor one whose only record is refused may send an event.
        m_textMessages->insertOrUpdateTextMessages(TextMessageSet(refused));
        QVERIFY(m_events.isEmpty());
    }

    // Reported times in the future count as now, times below 1 as 0; an earlier time replaces
    // a later one; the message is modified now in every case.
    void readTimestampsSet_data()
    {
        QTest::addColumn<qint64>("reported");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("past") << qint64(4000) << qint64(4000);
        QTest::newRow("earlier than stored") << qint64(2) << qint64(2);
        QTest::newRow("one") << qint64(1) << qint64(1);
        QTest::newRow("zero") << qint64(0) << qint64(0);
        QTest::newRow("negative") << qint64(-50) << qint64(0);
        // The expected -1 is a marker and not a read time: the result is the clock time of the
        // call, which no row can name, so the test checks an interval instead.
        QTest::newRow("future") << std::numeric_limits<qint64>::max() << qint64(-1);
    }

    void readTimestampsSet()
    {
        QFETCH(qint64, reported);
        QFETCH(qint64, expected);
        TextMessage stored = m_textMessages->textMessageById(100);
        // Reader 2 starts at 5000, so 4000 and 2 both prove that an earlier time replaces a later
        // one. Reader 1 gets 77 to show that other readers' times are left alone.
        stored.mutableProperties().mutableTextMessageReadTimestamps().setReadTimestamp(2, 5000);
        stored.mutableProperties().mutableTextMessageReadTimestamps().setReadTimestamp(1, 77);
        // Written through the DAO, so the preparation adds no event to the list.
        m_test->storage()->textMessageDao()->updateTextMessage(stored);

        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        m_textMessages->setTextMessagesReadTimestamps(2, {{100, reported}});
        const qint64 after = QDateTime::currentMSecsSinceEpoch();

        const TextMessage read = m_textMessages->textMessageById(100);
        const qint64 readTime =
            read.properties().textMessageReadTimestamps().readUtcMillisByUserId().value(2);
        // Only the "future" row takes this branch, where the largest possible time must have been
        // cut to a moment within the call.
        if (expected < 0)
            QVERIFY(readTime >= before && readTime <= after);
        else
            QCOMPARE(readTime, expected);
        QCOMPARE(read.properties().textMessageReadTimestamps().readUtcMillisByUserId().value(1),
                 77);
        // The modification time lies within the call whatever time was reported, even for 0 or a
        // negative one.
        QVERIFY(read.lastModifiedUtcMillis() >= before && read.lastModifiedUtcMillis() <= after);
        QCOMPARE(m_events, QStringList{"updated 100"});
        QCOMPARE(m_updated.textMessages(), QList<TextMessage>{read});
        QCOMPARE(m_updatedOld.textMessages(), QList<TextMessage>{stored});
    }

    // Each entry alone: a missing message and one outside the reader's rooms are logged and
    // passed over, the others written and announced together.
    void readTimestampsOfSeveralMessages()
    {
        test_support::LogCapture capture;
        // User 2 is in room 10 only, so 200 in room 20 is refused, and 999 is not stored. The map
        // is walked by ascending key, which gives the two log lines their order.
        m_textMessages->setTextMessagesReadTimestamps(2,
                                                      {{101, 10}, {102, 20}, {200, 30}, {999, 40}});
        QCOMPARE(
            capture.texts(QtCriticalMsg),
            QStringList({"Cannot set read timestamp because the reader is not related to the room "
                         "in which the text message is located.",
                         "\"TextMessage not found by textMessageId=999.\""}));
        QCOMPARE(m_events, QStringList{"updated 101,102"});
        // The old records must match the written ones id for id, without the two refused messages.
        QCOMPARE(idsText(m_updatedOld), QStringLiteral("101,102"));
        QVERIFY(m_textMessages->textMessageById(200)
                    .properties()
                    .textMessageReadTimestamps()
                    .isEmpty());

        m_events.clear();
        // An entry that is refused and then no entry at all: in both cases nothing is written, so
        // no event follows.
        m_textMessages->setTextMessagesReadTimestamps(2, {{200, 30}});
        m_textMessages->setTextMessagesReadTimestamps(2, {});
        QVERIFY(m_events.isEmpty());
    }

    // One read-timestamps item per 100 ids before the read event; the messages keep their
    // last-modified times.
    void markedAsRead()
    {
        // Two stored messages and the unstored ids 1000 to 1247 make 250 ids, which split into
        // items of 100, 100 and 50.
        QList<qint64> ids = {100, 200};
        for (qint64 id = 1000; ids.size() < 250; ++id)
            ids.append(id);
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        m_textMessages->markTextMessagesAsRead(FlatSet<qint64>(ids), 2);

        // The items come before the read event, so a listener to that event finds them already
        // created.
        QCOMPARE(m_events, QStringList({"item of 100 ids", "item of 100 ids", "item of 50 ids",
                                        "marked read by 2"}));
        for (qint64 id : {100, 200}) {
            const TextMessage read = m_textMessages->textMessageById(id);
            QVERIFY(read.properties().textMessageReadTimestamps().readUtcMillisByUserId().value(
                        2) >= before);
            // 6000 plus the id is the last-modified time expected from the fixture, so marking as
            // read has not moved it, unlike setTextMessagesReadTimestamps.
            QCOMPARE(read.lastModifiedUtcMillis(), 6000 + id);
        }
        QCOMPARE(m_test->takeEventTexts().constLast(), "TextMessagesMarkedAsReadEngineEvent[]");
    }

    // The room's messages the user has not read, in items of 100 ids.
    void roomMarkedAsRead()
    {
        TextMessageDao *dao = m_test->storage()->textMessageDao();
        // Adds the 150 messages 1000 to 1149 to message 200, which makes 151 in room 20.
        for (qint64 id = 1000; id < 1150; ++id)
            dao->insertTextMessage(testTextMessage(id, 3, 20));
        TextMessage read = m_textMessages->textMessageById(1000);
        // User 1 has already read 1000 at time 5, so 150 messages are left to mark, in items of
        // 100 and 50.
        read.mutableProperties().mutableTextMessageReadTimestamps().setReadTimestamp(1, 5);
        dao->updateTextMessage(read);

        m_textMessages->markAllTextMessagesInRoomAsRead(20, 1);
        QCOMPARE(m_events, QStringList({"item of 100 ids", "item of 50 ids", "marked read by 1"}));
        const LocalDataItemList items =
            m_test->engine()->localDataItemEngine()->localDataItemsByDataType(
                LocalDataItemDataType::TextMessagesReadTimestamps, -1);
        QCOMPARE(items.size(), 2);
        // The first item begins with 200, the lowest unread id, and the last one ends with 1149.
        // Message 1000 is missing between them because it was read before.
        QCOMPARE(items.at(0).dataAsTextMessagesReadTimestamps().firstKey(), 200);
        QCOMPARE(items.at(1).dataAsTextMessagesReadTimestamps().lastKey(), 1149);
        QVERIFY(!items.at(0).dataAsTextMessagesReadTimestamps().contains(1000));
        QVERIFY(m_textMessages->unreadTextMessagesSummaryByUserId(1)
                    .unreadTextMessageIdsByRoomId()
                    .value(20)
                    .isEmpty());
        // The earlier read time 5 is kept: only unread messages receive the new time.
        QCOMPARE(m_textMessages->textMessageById(1000)
                     .properties()
                     .textMessageReadTimestamps()
                     .readUtcMillisByUserId()
                     .value(1),
                 5);

        // Nothing left unread: no item, still the event.
        m_events.clear();
        m_textMessages->markAllTextMessagesInRoomAsRead(20, 1);
        QCOMPARE(m_events, QStringList{"marked read by 1"});
    }

    void discussionViews()
    {
        // The result lists the replies without 100 itself; message 200 has none, which is not an
        // error and gives an empty set.
        QCOMPARE(m_textMessages->discussionTextMessageIds(100), FlatSet<qint64>({101, 102}));
        QCOMPARE(m_textMessages->discussionTextMessageIds(200), FlatSet<qint64>());
        // User 1 counts as a participant because of reply 102, not for having written 100.
        QCOMPARE(m_textMessages->discussionParticipantUserIds(100), FlatSet<qint64>({1, 2}));
        QCOMPARE(m_textMessages->discussionChartByRoomId(10),
                 m_test->storage()->textMessageDao()->discussionChartByRoomId(10));

        test_support::LogCapture capture;
        // 101 is a reply and 999 is not stored. The second call goes through
        // discussionParticipantUserIds, which gets an empty set and so adds no line of its own.
        QCOMPARE(m_textMessages->discussionTextMessageIds(101), FlatSet<qint64>());
        QCOMPARE(m_textMessages->discussionParticipantUserIds(999), FlatSet<qint64>());
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList({"\"Top level TextMessage expected by textMessageId=101.\"",
                              "\"TextMessage not found by textMessageId=999.\""}));
    }

    // The user's latest message of the discussion, else the top-level message when the user
    // wrote it.
    void lastMessageOfAUserInADiscussion()
    {
        // User 1 wrote both 100 and 102, and the later reply wins.
        QCOMPARE(m_textMessages->lastTextMessageByUserIdInDiscussion(1, 100).textMessageId(), 102);
        QCOMPARE(m_textMessages->lastTextMessageByUserIdInDiscussion(2, 100).textMessageId(), 101);
        // User 3 wrote nothing in this discussion, so the result is null.
        QVERIFY(m_textMessages->lastTextMessageByUserIdInDiscussion(3, 100).isNull());
        // Without replies the top-level message is the only candidate; once 201 answers it, the
        // reply takes its place.
        QCOMPARE(m_textMessages->lastTextMessageByUserIdInDiscussion(3, 200).textMessageId(), 200);
        m_textMessages->createTextMessage(testTextMessage(201, 3, 20, 200));
        QCOMPARE(m_textMessages->lastTextMessageByUserIdInDiscussion(3, 200).textMessageId(), 201);

        // A discussion message: only the message itself, after the line.
        test_support::LogCapture capture;
        QCOMPARE(m_textMessages->lastTextMessageByUserIdInDiscussion(2, 101).textMessageId(), 101);
        QVERIFY(m_textMessages->lastTextMessageByUserIdInDiscussion(1, 101).isNull());
        // Each of the two calls with the reply's id logs one line, also the one that finds the
        // message.
        QCOMPARE(capture.count(QtCriticalMsg), 2);
    }

    // The meetings of the user's rooms, earliest start first; no date sorts first.
    void meetingsInStartOrder()
    {
        // Stores a meeting by user 1 through the engine. A start of 0 leaves the date unset, which
        // gives the test a meeting without a date.
        const auto createMeeting = [this](qint64 id, qint64 roomId, qint64 startUtcMillis) {
            TextMessage meeting = testTextMessage(id, 1, roomId);
            meeting.setTextMessageType(TextMessageType::Meeting);
            if (startUtcMillis)
                meeting.mutableProperties().setDateTimeDuration(
                    DateTimeDuration(startUtcMillis, 600000));
            m_textMessages->createTextMessage(meeting);
        };
        createMeeting(300, 10, 2000);
        createMeeting(301, 20, 1000);
        createMeeting(302, 10, 0);
        m_test->storage()->roomDao()->insertOrReplaceRoom(testRoom(30, QStringLiteral("attic")));
        // User 1 is not related to room 30, so 303 must be missing from the list below, although
        // user 1 wrote it and it has the earliest date.
        createMeeting(303, 30, 500);

        // 302 has no date, 301 starts at 1000 and 300 at 2000, so the order is the reverse of the
        // ids.
        QCOMPARE(m_textMessages->meetingTextMessageIdsByUserId(1), QList<qint64>({302, 301, 300}));
        // A meeting moved through an update.
        TextMessage moved = m_textMessages->textMessageById(300);
        moved.mutableProperties().setDateTimeDuration(DateTimeDuration(100, 600000));
        m_textMessages->updateTextMessage(moved);
        // With its start moved to 100, meeting 300 passes 301 at 1000 but stays behind 302.
        QCOMPARE(m_textMessages->meetingTextMessageIdsByUserId(1), QList<qint64>({302, 300, 301}));
        // User 2 is only in room 10 and sees both of its meetings, though user 1 wrote them. The
        // rooms decide, not the author.
        QCOMPARE(m_textMessages->meetingTextMessageIdsByUserId(2), QList<qint64>({302, 300}));
        QCOMPARE(m_textMessages->meetingTextMessageIdsByUserId(9), QList<qint64>());
        // This lookup goes by room and type and knows no user, so 303 in room 30 is included, and
        // the order is that of the ids.
        QCOMPARE(idsText(m_textMessages->textMessagesByRoomIdsAndTextMessageType(
                     {10, 30}, TextMessageType::Meeting)),
                 QStringLiteral("300,302,303"));
    }

    void lookups()
    {
        // A second top-level message, by user 2, so room 10 now holds 100, 101, 102 and 103.
        m_textMessages->createTextMessage(testTextMessage(103, 2, 10));
        QCOMPARE(m_textMessages->previousTextMessageInRoom(103).textMessageId(), 102);
        QCOMPARE(m_textMessages->previousTextMessageInRoom(101).textMessageId(), 100);
        // 100 is the first message of its room and 999 is not stored; both give a null message.
        QVERIFY(m_textMessages->previousTextMessageInRoom(100).isNull());
        QVERIFY(m_textMessages->previousTextMessageInRoom(999).isNull());
        QCOMPARE(m_textMessages->lastTextMessageInRoom(10).textMessageId(), 103);
        m_test->storage()->roomDao()->insertOrReplaceRoom(testRoom(30, QStringLiteral("attic")));
        QVERIFY(m_textMessages->lastTextMessageInRoom(30).isNull());
        // The latest message of user 1 is the reply 102, while the next check passes over replies
        // and finds 100.
        QCOMPARE(m_textMessages->lastTextMessageByUserIdAndRoomId(1, 10).textMessageId(), 102);
        QCOMPARE(m_textMessages->lastTopLevelTextMessageByUserIdAndRoomId(1, 10).textMessageId(),
                 100);
        QVERIFY(m_textMessages->lastTopLevelTextMessageByUserIdAndRoomId(3, 10).isNull());
        QCOMPARE(m_textMessages->lastTopLevelTextMessageInRoom(10).textMessageId(), 103);
        // Only messages of the user's rooms.
        QCOMPARE(idsText(m_textMessages->textMessagesByTextMessageIds({100, 200, 999}, 2)),
                 QStringLiteral("100"));
        QCOMPARE(idsText(m_textMessages->textMessagesByTextMessageIds({100, 200, 999}, 1)),
                 QStringLiteral("100,200"));
        // 101, 102 and 103 come after 100, and the limit of 2 keeps the newest two, not the first
        // two.
        QCOMPARE(idsText(m_textMessages->latestTextMessagesInRoom(10, 100, 2)),
                 QStringLiteral("102,103"));
        // Limited to the replies of 100 before 102, which leaves 101; the bound itself is
        // excluded.
        QCOMPARE(idsText(m_textMessages->previousTextMessagesInRoom(10, 100, 102, 5)),
                 QStringLiteral("101"));
        // Parent 0 selects top-level messages, so the replies 101 and 102 are left out.
        QCOMPARE(idsText(m_textMessages->nextTextMessagesInRoom(10, 0, 0, 5)),
                 QStringLiteral("100,103"));
        QCOMPARE(m_textMessages->textMessageIdToLastModifiedMap(10, EntityIdRange(101, 102)).keys(),
                 QList<qint64>({101, 102}));
        QCOMPARE(m_textMessages->userIdsWhoCreatedTextMessagesInRoom(10), FlatSet<qint64>({1, 2}));
        // Compared with the DAO's own answer, since the engine only passes the call on.
        QCOMPARE(m_textMessages->textMessageSummaryChecksums(10, 2),
                 m_test->storage()->textMessageDao()->textMessageSummaryChecksums(10, 2));
        // The four messages of the fixture and 103; the lookups have added nothing.
        QCOMPARE(m_textMessages->textMessageCount(), 5);
    }

private:
    // Casts by event type to the matching event class and copies the payload, because the
    // reference is valid only while the signal is being delivered. The created and updated sets
    // hold the latest event's messages, while deleted messages pile up in a list because a cascade
    // sends one event for each.
    void record(const EngineEvent &event)
    {
        switch (event.type().value()) {
        case EngineEventType::TextMessagesCreated: {
            const auto &created = static_cast<const TextMessagesCreatedEngineEvent &>(event);
            m_created = created.textMessages();
            m_events.append(QStringLiteral("created ") + idsText(m_created) +
                            (created.isNewlyCreated() ? " new" : ""));
            break;
        }
        case EngineEventType::TextMessagesUpdated: {
            const auto &updated = static_cast<const TextMessagesUpdatedEngineEvent &>(event);
            m_updated = updated.textMessages();
            // Old and new records are kept from the same event, so a test can compare them as a
            // pair.
            m_updatedOld = updated.oldTextMessages();
            m_events.append(QStringLiteral("updated ") + idsText(m_updated));
            break;
        }
        case EngineEventType::TextMessageDeleted: {
            const TextMessage &deleted =
                static_cast<const TextMessageDeletedEngineEvent &>(event).textMessage();
            m_deleted.append(deleted);
            m_events.append(QStringLiteral("deleted %1").arg(deleted.textMessageId()));
            break;
        }
        case EngineEventType::AttachmentDeleted: {
            const auto &deleted = static_cast<const AttachmentDeletedEngineEvent &>(event);
            // Names the message along with the attachment, so the tests can see that attachments
            // go just before the message they belong to.
            m_events.append(QStringLiteral("attachment %1 of %2 deleted")
                                .arg(deleted.attachmentId())
                                .arg(deleted.textMessageId()));
            break;
        }
        case EngineEventType::LocalDataItemCreated:
            // Notes only the number of ids, which is enough to see how a long list was split into
            // items.
            m_events.append(QStringLiteral("item of %1 ids")
                                .arg(static_cast<const LocalDataItemCreatedEngineEvent &>(event)
                                         .localDataItem()
                                         .dataAsTextMessagesReadTimestamps()
                                         .size()));
            break;
        case EngineEventType::TextMessagesMarkedAsRead:
            m_events.append(
                QStringLiteral("marked read by %1")
                    .arg(static_cast<const TextMessagesMarkedAsReadEngineEvent &>(event).userId()));
            break;
        default:
            // An event of another type is recorded with its own text, so it makes the exact list
            // comparisons fail instead of passing unnoticed.
            m_events.append(event.toString());
        }
    }

    std::unique_ptr<TestEngine> m_test;
    // Not owned: it is a child of the engine inside m_test and is valid from init to cleanup.
    TextMessageEngine *m_textMessages = nullptr;
    // One line for each event in the order of arrival; tests that check several steps clear it in
    // between.
    QStringList m_events;
    TextMessageSet m_created;
    TextMessageSet m_updated;
    TextMessageSet m_updatedOld;
    // Whole records in the order of deletion, so the last one belongs to the message at which the
    // cascade started.
    QList<TextMessage> m_deleted;
};

STORAGE_TEST_MAIN(TestTextMessageEngine)

#include "tst_text_message_engine.moc"

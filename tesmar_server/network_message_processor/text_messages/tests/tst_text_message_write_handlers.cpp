/*
 * Checks what text message writes change, refuse and announce, as seen by clients logged in to a
 * running server. A test sends a request as one user, checks the answer, then reads the message
 * back, mostly as alice, to see what was really stored. A second server object inside the test
 * process runs single handlers directly, which shows answers that clients do not get to see and
 * lets engine events be counted. The server, its rooms and its logins are set up once and shared,
 * so messages pile up from test to test and a test works on ids it has created itself. Qt Test
 * runs the slots in the order they are declared, and a few checks lean on that.
 */
#include "messages/change_events/text_message_created_event.h"
#include "messages/text_message_attributes/set_issue_status_request.h"
#include "messages/text_message_attributes/set_issue_status_response.h"
#include "messages/text_message_attributes/set_issue_type_request.h"
#include "messages/text_message_attributes/set_issue_type_response.h"
#include "messages/text_message_attributes/set_meeting_date_time_duration_request.h"
#include "messages/text_message_attributes/set_meeting_date_time_duration_response.h"
#include "messages/text_message_attributes/set_text_message_priority_request.h"
#include "messages/text_message_attributes/set_text_message_priority_response.h"
#include "messages/text_message_attributes/set_text_message_type_request.h"
#include "messages/text_message_attributes/set_text_message_type_response.h"
#include "messages/text_message_attributes/set_text_message_user_reaction_request.h"
#include "messages/text_message_attributes/set_text_message_user_reaction_response.h"
#include "messages/text_messages/broadcast_text_message_request.h"
#include "messages/text_messages/broadcast_text_message_response.h"
#include "messages/text_messages/clear_chat_history_request.h"
#include "messages/text_messages/clear_chat_history_response.h"
#include "messages/text_messages/create_text_message_request.h"
#include "messages/text_messages/create_text_message_response.h"
#include "messages/text_messages/delete_text_message_request.h"
#include "messages/text_messages/delete_text_message_response.h"
#include "messages/text_messages/set_issue_assignees_request.h"
#include "messages/text_messages/set_issue_assignees_response.h"
#include "messages/text_messages/set_text_messages_read_timestamps_request.h"
#include "messages/text_messages/set_text_messages_read_timestamps_response.h"
#include "messages/text_messages/text_messages_request.h"
#include "messages/text_messages/text_messages_response.h"
#include "messages/text_messages/update_text_message_request.h"
#include "messages/text_messages/update_text_message_response.h"
#include "tests/text_message_test_steps.h"
#include "text_message_attributes/impl/set_issue_status_request_handler.h"
#include "text_message_attributes/impl/set_issue_type_request_handler.h"
#include "text_message_attributes/impl/set_meeting_date_time_duration_request_handler.h"
#include "text_message_attributes/impl/set_text_message_priority_request_handler.h"
#include "text_message_attributes/impl/set_text_message_type_request_handler.h"
#include "text_message_attributes/impl/set_text_message_user_reaction_request_handler.h"
#include "text_messages/impl/clear_chat_history_request_handler.h"
#include "text_messages/impl/set_issue_assignees_request_handler.h"
#include "text_messages/impl/update_text_message_request_handler.h"

#include <QDateTime>
#include <QtTest>

#include <functional>

using namespace client_server_protocol;
using processor_test::ask;
using processor_test::InProcessServer;
using processor_test::ServerTestBed;
using processor_test::take;
using namespace network_message_processor_impl;
using test_support::NativeTestClient;

namespace {

// The ids are used both to fill the test bed and in the expected values. Alice, bob and dave
// belong to room 10, while rooms 20 and 30 have carol as their only member.
constexpr qint64 kAlice = 1;
constexpr qint64 kBob = 2;
constexpr qint64 kCarol = 3;
constexpr qint64 kDave = 4;
constexpr qint64 kTeamRoom = 10;
constexpr qint64 kCarolRoom = 20;
constexpr qint64 kPrivateRoom = 30;
// Lower bound of a stored read time: an older time sent by a client is raised to this value, as
// the row "future and old" expects for a sent 1000.
constexpr qint64 kEarliestReadUtcMillis = 1658610000000;

// Milliseconds since the epoch in UTC. The tests compare it with times set by the server, which
// works because both read the clock of the same machine.
qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

// The text message writes through a running server, with alice and bob in one room.
class TestTextMessageWriteHandlers : public QObject
{
    Q_OBJECT

private:
    // A parent id of 0 makes a top-level message, another value puts the message in the discussion
    // of that parent. Callers take a result above 0 as success.
    qint64 create(NativeTestClient &client, qint64 roomId, qint64 parentTextMessageId = 0)
    {
        // The namespace has to be spelled out: the test slot createTextMessage() of this class
        // would otherwise hide the free function.
        return processor_test::createTextMessage(client, roomId, parentTextMessageId);
    }

    // As alice reads them.
    QList<TextMessage> stored(const QList<qint64> &textMessageIds)
    {
        // An unanswered request and one that finds nothing both give an empty list. Tests that
        // expect an empty list therefore first show that the same ids could be read.
        const auto response = ask<TextMessagesResponse>(
            *m_alice,
            TextMessagesRequest(m_alice->nextRequestId(), FlatSet<qint64>(textMessageIds)));
        return response ? response->textMessages().textMessages() : QList<TextMessage>();
    }

    // A message that is not found comes back as a default-constructed TextMessage, so the
    // comparisons in the caller fail in the normal way and first() is not called on an empty list.
    TextMessage stored(qint64 textMessageId)
    {
        const QList<TextMessage> found = stored(QList<qint64>{textMessageId});
        return found.isEmpty() ? TextMessage() : found.first();
    }

    // Declared before the clients, so it is destroyed after them: the clients go while the test
    // bed still exists.
    ServerTestBed m_bed;
    std::unique_ptr<NativeTestClient> m_alice;
    std::unique_ptr<NativeTestClient> m_bob;
    std::unique_ptr<NativeTestClient> m_carol;
    std::unique_ptr<NativeTestClient> m_dave;
    // Made first: making it blocks the event loop for a while.
    std::unique_ptr<InProcessServer> m_inProcess;
    // Written by handleInProcess() on each run, so it tells only of the latest one.
    int m_inProcessEventCount = 0;

private slots:
    // Runs once before the tests. Users, rooms and members are entered before start(), and the
    // logins need the started server. A failed QVERIFY here keeps the tests from running.
    void initTestCase()
    {
        // No client is logged in yet, so no open connection has to wait while the event loop is
        // blocked.
        m_inProcess = std::make_unique<InProcessServer>();
        m_bed.addUser(kAlice, QStringLiteral("alice"));
        m_bed.addUser(kBob, QStringLiteral("bob"));
        m_bed.addUser(kCarol, QStringLiteral("carol"));
        // The extra argument makes dave the administrator, which the broadcast and the clearing of
        // the history rely on.
        m_bed.addUser(kDave, QStringLiteral("dave"), true);
        m_bed.addRoom(kTeamRoom);
        m_bed.addRoom(kCarolRoom);
        m_bed.addMember(kAlice, kTeamRoom);
        m_bed.addMember(kBob, kTeamRoom);
        m_bed.addMember(kDave, kTeamRoom);
        m_bed.addMember(kCarol, kCarolRoom);
        m_bed.addRoom(kPrivateRoom, RoomType::Private);
        m_bed.addMember(kCarol, kPrivateRoom);
        QVERIFY(m_bed.start());
        m_alice = m_bed.login(QStringLiteral("alice"));
        m_bob = m_bed.login(QStringLiteral("bob"));
        m_carol = m_bed.login(QStringLiteral("carol"));
        m_dave = m_bed.login(QStringLiteral("dave"));
        QVERIFY(m_alice && m_bob && m_carol && m_dave);
    }

    // The author gets the new id; the message is read by its author only.
    void createTextMessage()
    {
        // Taken before the request is sent, so the read time that the server sets for the author
        // cannot be smaller.
        const qint64 before = now();
        const qint64 textMessageId =
            processor_test::createTextMessage(*m_alice, kTeamRoom, 0, QStringLiteral("first"));
        QVERIFY(textMessageId > 0);
        const TextMessage textMessage = stored(textMessageId);
        QCOMPARE(textMessage.text(), QStringLiteral("first"));
        QCOMPARE(textMessage.userId(), kAlice);
        const QMap<qint64, qint64> reads =
            textMessage.properties().textMessageReadTimestamps().readUtcMillisByUserId();
        // Comparing the whole key list shows both that alice is there and that bob, the other
        // reader in the room, is not.
        QCOMPARE(reads.keys(), QList<qint64>{kAlice});
        QVERIFY(reads.value(kAlice) >= before);

        // The other member hears of it; a non-member does not.
        const auto event =
            take<TextMessageCreatedEvent>(*m_bob, NetworkMessageType::TextMessageCreatedEvent);
        QVERIFY(event);
        QCOMPARE(event->textMessage().textMessageId(), textMessageId);
        QCOMPARE(event->textMessage().text(), QStringLiteral("first"));
        // That nothing arrives can only be seen by waiting, so the wait is kept to 200 ms. It
        // works here because carol has not yet had a message created in a room of her own.
        QCOMPARE(m_carol->takeMessage(NetworkMessageType::TextMessageCreatedEvent, 200), nullptr);
    }

    // An empty errorText means that the text is not compared. The parent id -1 is a marker for an
    // id that the test has to create first, and the matching error text is then filled in there as
    // well.
    void createTextMessageRefused_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<qint64>("parentTextMessageId");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("not a member") << "carol" << qint64(0) << QString();
        QTest::newRow("unknown parent")
            << "alice" << qint64(987654) << "TextMessage not found by textMessageId=987654.";
        QTest::newRow("parent of another room") << "alice" << qint64(-1) << QString();
    }

    // Refused with the id -1 and nothing stored.
    void createTextMessageRefused()
    {
        QFETCH(QString, userName);
        QFETCH(qint64, parentTextMessageId);
        QFETCH(QString, errorText);
        // Carol writes the parent in her own room and alice then tries to use it in the team room.
        // If the new id is 57, the marker -1 becomes 57 and the expected text ends in
        // "textMessageId=57.", the same answer as for a parent that does not exist.
        if (parentTextMessageId == -1) {
            parentTextMessageId = create(*m_carol, kCarolRoom);
            QVERIFY(parentTextMessageId > 0);
            errorText = textMessageNotFoundText(parentTextMessageId);
        }
        NativeTestClient &client = userName == QStringLiteral("carol") ? *m_carol : *m_alice;
        const auto response = ask<CreateTextMessageResponse>(
            client, CreateTextMessageRequest(client.nextRequestId(), kTeamRoom, parentTextMessageId,
                                             TextMessageType::Regular, TextMarkupType::TextPlain,
                                             QStringLiteral("x"), QByteArray()));
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::CommonError);
        if (!errorText.isEmpty())
            QCOMPARE(response->error().errorText(), errorText);
        // The id is set to -1 along with the error, so it cannot be mistaken for the id of a
        // created message.
        QCOMPARE(response->createdTextMessageId(), qint64(-1));
    }

    // The content and the issue properties change; the reactions stay and only the editor has
    // read the message.
    void updateTextMessage()
    {
        const qint64 textMessageId = create(*m_alice, kTeamRoom);
        QVERIFY(textMessageId > 0);
        // Puts a reaction on the message before the edit. The edit sends properties without
        // reactions, so finding one afterwards shows that the stored reactions are kept and not
        // overwritten.
        QVERIFY(ask<SetTextMessageUserReactionResponse>(
            *m_bob, SetTextMessageUserReactionRequest(m_bob->nextRequestId(), textMessageId,
                                                      QStringLiteral("\u2764"))));
        TextMessageProperties sent;
        sent.setPriority(TextMessagePriority::High);
        sent.setIssueStatus(IssueStatus::Done);
        // Claims in the sent properties that bob has read the message. The final check expects
        // alice alone, so read times that come with an edit must not be taken over.
        sent.mutableTextMessageReadTimestamps().setReadTimestamp(kBob, now());
        const qint64 before = now();
        const auto response = ask<UpdateTextMessageResponse>(
            *m_alice, UpdateTextMessageRequest(m_alice->nextRequestId(), textMessageId,
                                               TextMessageType::Regular, TextMarkupType::TextPlain,
                                               QStringLiteral("edited"), sent.toByteArray()));
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        QCOMPARE(response->updatedTextMessageId(), textMessageId);
        const TextMessage textMessage = stored(textMessageId);
        QCOMPARE(textMessage.text(), QStringLiteral("edited"));
        QCOMPARE(textMessage.properties().priority(), TextMessagePriority::High);
        QCOMPARE(textMessage.properties().issueStatus(), IssueStatus::Done);
        QVERIFY(!textMessage.properties().userReactions().isEmpty());
        QVERIFY(textMessage.properties().lastEditedUtcMillis() >= before);
        QCOMPARE(textMessage.properties().textMessageReadTimestamps().userIds(),
                 QList<qint64>{kAlice});
    }

    // The discussion goes with its top-level message; the answer is the same for any id.
    void deleteTextMessage()
    {
        // The reply is bob's, so the test also shows that deleting alice's top-level message takes
        // along answers written by others.
        const qint64 top = create(*m_alice, kTeamRoom);
        const qint64 reply = create(*m_bob, kTeamRoom, top);
        QVERIFY(top > 0 && reply > 0);
        // Both must be readable first; without this, the empty list after the deletion could also
        // mean that they had never been visible.
        QCOMPARE(stored(QList<qint64>{top, reply}).size(), 2);
        const auto response = ask<DeleteTextMessageResponse>(
            *m_alice, DeleteTextMessageRequest(m_alice->nextRequestId(), top));
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        QVERIFY(stored(QList<qint64>{top, reply}).isEmpty());
    }

    // Bob is in neither room. The public one is included to show that being public does not let a
    // non-member edit or delete there.
    void messageOfARoomNotJoined_data()
    {
        QTest::addColumn<qint64>("roomId");
        QTest::newRow("private room") << kPrivateRoom;
        QTest::newRow("public room") << kCarolRoom;
    }

    // Deleting or editing a message of a room the requester is not in is refused as for a
    // missing message, and the message stays.
    void messageOfARoomNotJoined()
    {
        QFETCH(qint64, roomId);
        const qint64 textMessageId = create(*m_carol, roomId);
        QVERIFY(textMessageId > 0);
        // Ids are handed out in ascending order, so an id 1000 further on has not been used yet.
        const qint64 missingId = textMessageId + 1000;
        // Runs the same two requests against the existing and the missing id. The expected texts
        // differ in the id alone, so the answer does not tell bob whether the message exists.
        for (const qint64 id : {textMessageId, missingId}) {
            const QString refusal =
                QStringLiteral("Permission denied: ") + textMessageNotFoundText(id);
            const auto deleted = ask<DeleteTextMessageResponse>(
                *m_bob, DeleteTextMessageRequest(m_bob->nextRequestId(), id));
            QVERIFY(deleted);
            QCOMPARE(deleted->error().errorText(), refusal);
            const auto updated = ask<UpdateTextMessageResponse>(
                *m_bob, UpdateTextMessageRequest(
                            m_bob->nextRequestId(), id, TextMessageType::Regular,
                            TextMarkupType::TextPlain, QStringLiteral("taken over"), QByteArray()));
            QVERIFY(updated);
            QCOMPARE(updated->error().errorText(), refusal);
        }
        // Read as carol and not through stored(), because alice is not in these rooms either. The
        // text "hello" is what the shared helper writes when it is given none, so finding it shows
        // that "taken over" was not stored.
        const auto kept = ask<TextMessagesResponse>(
            *m_carol,
            TextMessagesRequest(m_carol->nextRequestId(), FlatSet<qint64>({textMessageId})));
        QVERIFY(kept);
        QCOMPARE(kept->textMessages().textMessages().size(), 1);
        QCOMPARE(kept->textMessages().textMessages().first().text(), QStringLiteral("hello"));
    }

    // A reaction changes the message's time but nobody's read time; an empty text removes it.
    void reaction()
    {
        const qint64 textMessageId = create(*m_alice, kTeamRoom);
        const TextMessage before = stored(textMessageId);
        // Times are in whole milliseconds and the check below asks for a strictly later one, so
        // the clock has to move on between the creation and the reaction.
        QTest::qWait(5);
        const auto response = ask<SetTextMessageUserReactionResponse>(
            *m_bob, SetTextMessageUserReactionRequest(m_bob->nextRequestId(), textMessageId,
                                                      QStringLiteral("\U0001F44D")));
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        const TextMessage reacted = stored(textMessageId);
        QVERIFY(!reacted.properties().userReactions().isEmpty());
        // Bob has reacted but does not become a reader, and alice keeps her read time. This
        // differs from the edits and setters, which reset the readers.
        QCOMPARE(reacted.properties().textMessageReadTimestamps(),
                 before.properties().textMessageReadTimestamps());
        QVERIFY(reacted.lastModifiedUtcMillis() > before.lastModifiedUtcMillis());

        QVERIFY(ask<SetTextMessageUserReactionResponse>(
            *m_bob,
            SetTextMessageUserReactionRequest(m_bob->nextRequestId(), textMessageId, QString())));
        QVERIFY(stored(textMessageId).properties().userReactions().isEmpty());
    }

    // The positions point into the two messages that the test creates, and the sent times run
    // parallel to the positions. The expected times run parallel to the created messages instead,
    // so they always number two.
    void readTimestamps_data()
    {
        // Times sent: kFuture is a minute ahead. Times expected: kNow is the time of the
        // request, kUnset no read time of bob.
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QList<qint64>>("sent");
        QTest::addColumn<QList<qint64>>("expected");
        // Leaving the times out altogether is allowed and stands for the time of the request for
        // each id.
        QTest::newRow("no times") << QList<int>{0, 1} << QList<qint64>{}
                                  << QList<qint64>{kNow, kNow};
        // Both ends of the range in one request: a time a minute ahead is cut to the time of the
        // request, and 1000 is raised to the earliest allowed time.
        QTest::newRow("future and old") << QList<int>{0, 1} << QList<qint64>{kFuture, 1000}
                                        << QList<qint64>{kNow, kEarliestReadUtcMillis};
        // Positions 0 and 0 send the first message twice, with 1700000000000 and then
        // 1700000001000. The second, larger time is stored, and the other message, which was not
        // named, gets no read time of bob.
        QTest::newRow("repeated id")
            << QList<int>{0, 0} << QList<qint64>{1700000000000, 1700000001000}
            << QList<qint64>{1700000001000, kUnset};
    }

    void readTimestamps()
    {
        QFETCH(QList<int>, positions);
        QFETCH(QList<qint64>, sent);
        QFETCH(QList<qint64>, expected);
        const QList<qint64> created{create(*m_alice, kTeamRoom), create(*m_alice, kTeamRoom)};
        QList<qint64> ids;
        for (const int position : positions)
            ids << created.at(position);
        QList<qint64> timestamps;
        // The marker is turned into a real time only here, so that it lies a minute ahead of the
        // request itself and not of the moment the table was built.
        for (const qint64 value : sent)
            timestamps << (value == kFuture ? now() + 60000 : value);
        // The two clock readings enclose the request. A time set by the server must lie between
        // them, while the sent time, 60000 ms ahead, would lie beyond the second one.
        const qint64 before = now();
        const auto response = ask<SetTextMessagesReadTimestampsResponse>(
            *m_bob, SetTextMessagesReadTimestampsRequest(m_bob->nextRequestId(), ids, timestamps));
        const qint64 after = now();
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        for (int i = 0; i < created.size(); ++i) {
            const QMap<qint64, qint64> reads = stored(created.at(i))
                                                   .properties()
                                                   .textMessageReadTimestamps()
                                                   .readUtcMillisByUserId();
            if (expected.at(i) == kUnset) {
                QVERIFY2(!reads.contains(kBob), qPrintable(QString::number(i)));
            } else if (expected.at(i) == kNow) {
                // value() gives 0 for a missing user, which is below the lower limit, so a read
                // time that was not stored fails here too.
                QVERIFY(reads.value(kBob) >= before && reads.value(kBob) <= after);
            } else {
                QCOMPARE(reads.value(kBob), expected.at(i));
            }
        }
    }

    // Lists of different lengths are refused as they are read: no answer, nothing changed.
    void readTimestampsOfDifferentLengths()
    {
        const qint64 textMessageId = create(*m_alice, kTeamRoom);
        // Two ids but a single time.
        m_bob->send(SetTextMessagesReadTimestampsRequest(
            m_bob->nextRequestId(), {textMessageId, textMessageId + 1}, {1700000000000}));
        // A second, valid request with empty lists serves as a marker. The first answer that bob
        // gets has to carry its id, which shows that the first request was left unanswered and
        // that the connection can still be used, without waiting for a timeout.
        const qint32 nextRequestId = m_bob->nextRequestId();
        m_bob->send(SetTextMessagesReadTimestampsRequest(nextRequestId, {}, {}));
        const auto response = take<SetTextMessagesReadTimestampsResponse>(
            *m_bob, NetworkMessageType::SetTextMessagesReadTimestampsResponse);
        QVERIFY(response);
        QCOMPARE(response->requestId(), nextRequestId);
        QVERIFY(!stored(textMessageId)
                     .properties()
                     .textMessageReadTimestamps()
                     .readUtcMillisByUserId()
                     .contains(kBob));
    }

    // A row holds a function that makes the handler, not the handler itself, so one is created
    // only when its row is run.
    void notFoundTexts_data()
    {
        QTest::addColumn<std::function<RequestHandler *()>>("create");
        QTest::addColumn<QString>("errorText");
        // The two groups of handlers word the same error differently: the five attribute setters
        // from status to meeting leave out the full stop, while assignees, reaction and update
        // have it. The exact text is compared, so a new row must pick the right one.
        const QString shortText = QStringLiteral("TextMessage not found by textMessageId=42");
        const QString fullText = shortText + QLatin1Char('.');
        QTest::newRow("issue status") << handler<SetIssueStatusRequestHandler>(
                                             SetIssueStatusRequest(1, 42, IssueStatus::Done))
                                      << shortText;
        QTest::newRow("issue type")
            << handler<SetIssueTypeRequestHandler>(SetIssueTypeRequest(1, 42, IssueType::Bug))
            << shortText;
        QTest::newRow("priority") << handler<SetTextMessagePriorityRequestHandler>(
                                         SetTextMessagePriorityRequest(1, 42,
                                                                       TextMessagePriority::High))
                                  << shortText;
        QTest::newRow("type") << handler<SetTextMessageTypeRequestHandler>(
                                     SetTextMessageTypeRequest(1, 42, TextMessageType::Issue))
                              << shortText;
        QTest::newRow("meeting") << handler<SetMeetingDateTimeDurationRequestHandler>(
                                        SetMeetingDateTimeDurationRequest(1, 42,
                                                                          DateTimeDuration(1, 2)))
                                 << shortText;
        QTest::newRow("issue assignees") << handler<SetIssueAssigneesRequestHandler>(
                                                SetIssueAssigneesRequest(1, 42, FlatSet<qint64>{1}))
                                         << fullText;
        QTest::newRow("reaction") << handler<SetTextMessageUserReactionRequestHandler>(
                                         SetTextMessageUserReactionRequest(1, 42,
                                                                           QStringLiteral("x")))
                                  << fullText;
        QTest::newRow("update") << handler<UpdateTextMessageRequestHandler>(
                                       UpdateTextMessageRequest(1, 42, TextMessageType::Regular,
                                                                TextMarkupType::TextPlain,
                                                                QStringLiteral("x"), QByteArray()))
                                << fullText;
    }

    // Clients meet the permission check first, which looks the message up as well; the
    // handlers' own answers are seen in-process.
    void notFoundTexts()
    {
        QFETCH(std::function<RequestHandler *()>, create);
        QFETCH(QString, errorText);
        const std::unique_ptr<Response> response = handleInProcess(create());
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::CommonError);
        QCOMPARE(response->error().errorText(), errorText);
        // A write that was refused must not announce a change.
        QCOMPARE(m_inProcessEventCount, 0);
        // The cast succeeds for the update row alone, whose response also carries an id; for the
        // other rows it gives null and the check is skipped.
        if (const auto *update = dynamic_cast<const UpdateTextMessageResponse *>(response.get()))
            QCOMPARE(update->updatedTextMessageId(), qint64(-1));
    }

    // Neither an age nor a range (the wire form of it included): refused, nothing scheduled.
    void clearChatHistoryWithoutSource()
    {
        const std::unique_ptr<Response> response = handleInProcess(
            new ClearChatHistoryRequestHandler(ClearChatHistoryRequest(1, kTeamRoom, TimeRange())));
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::CommonError);
        // The count covers the 300 ms after the run as well, longer than the roughly 100 ms after
        // which a scheduled clearing would start.
        QCOMPARE(m_inProcessEventCount, 0);
    }

    // Each setter changes its field and leaves the message read by the requester only.
    void issueAndMeeting()
    {
        const qint64 textMessageId = create(*m_alice, kTeamRoom);
        // Makes bob a reader first. Only then does finding alice alone after the change of type
        // show that the list of readers was reset.
        QVERIFY(ask<SetTextMessagesReadTimestampsResponse>(
            *m_bob,
            SetTextMessagesReadTimestampsRequest(m_bob->nextRequestId(), {textMessageId}, {})));
        // Tests the response before using it, so a missing answer fails the check and does not
        // crash the test.
        const auto noError = [](const auto &response) {
            return response && response->error().errorCode() == ResponseErrorCode::NoError;
        };
        QVERIFY(noError(ask<SetTextMessageTypeResponse>(
            *m_alice, SetTextMessageTypeRequest(m_alice->nextRequestId(), textMessageId,
                                                TextMessageType::Issue))));
        TextMessage textMessage = stored(textMessageId);
        QCOMPARE(textMessage.textMessageType(), TextMessageType::Issue);
        // Turning a message into an issue also gives it an assignee. Alice is both author and
        // requester here.
        QCOMPARE(textMessage.properties().issueAssignees(), QList<qint64>{kAlice});
        QCOMPARE(textMessage.properties().textMessageReadTimestamps().userIds(),
                 QList<qint64>{kAlice});

        QVERIFY(noError(ask<SetIssueAssigneesResponse>(
            *m_alice, SetIssueAssigneesRequest(m_alice->nextRequestId(), textMessageId,
                                               FlatSet<qint64>{kBob, kAlice}))));
        QVERIFY(noError(ask<SetIssueTypeResponse>(
            *m_alice,
            SetIssueTypeRequest(m_alice->nextRequestId(), textMessageId, IssueType::Bug))));
        QVERIFY(noError(ask<SetIssueStatusResponse>(
            *m_alice, SetIssueStatusRequest(m_alice->nextRequestId(), textMessageId,
                                            IssueStatus::InProgress))));
        QVERIFY(noError(ask<SetTextMessagePriorityResponse>(
            *m_alice, SetTextMessagePriorityRequest(m_alice->nextRequestId(), textMessageId,
                                                    TextMessagePriority::High))));
        textMessage = stored(textMessageId);
        // The assignees were sent as bob, alice and come back in ascending order of id, 1 and 2.
        // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(textMessage.properties().issueAssignees(), (QList<qint64>{kAlice, kBob}));
        QCOMPARE(textMessage.properties().issueType(), IssueType::Bug);
        QCOMPARE(textMessage.properties().issueStatus(), IssueStatus::InProgress);
        QCOMPARE(textMessage.properties().priority(), TextMessagePriority::High);

        // A start time and a length of one minute, both chosen to differ from what the change to a
        // meeting sets below.
        const DateTimeDuration given(1700000000000, 60000);
        QVERIFY(noError(ask<SetMeetingDateTimeDurationResponse>(
            *m_alice,
            SetMeetingDateTimeDurationRequest(m_alice->nextRequestId(), textMessageId, given))));
        QCOMPARE(stored(textMessageId).properties().dateTimeDuration(), given);
        const qint64 before = now();
        // Changing the type to a meeting replaces the time given before: the start becomes the
        // time of the request and the length 1800000 ms, which is 30 minutes, not the 60000 ms
        // stored a moment ago.
        QVERIFY(noError(ask<SetTextMessageTypeResponse>(
            *m_alice, SetTextMessageTypeRequest(m_alice->nextRequestId(), textMessageId,
                                                TextMessageType::Meeting))));
        const DateTimeDuration meeting = stored(textMessageId).properties().dateTimeDuration();
        QVERIFY(meeting.dateTimeUtcMillis() >= before && meeting.dateTimeUtcMillis() <= now());
        QCOMPARE(meeting.durationMillis(), qint64(1800000));
    }

    // Answered as done for an administrator, with one warning however often it is asked;
    // nothing is stored.
    void broadcastTextMessage()
    {
        // Ids are consecutive, so this one serves as a mark: if it is 70 and the next created
        // message gets 71, neither broadcast has taken an id in between.
        const qint64 last = create(*m_alice, kTeamRoom);
        for (int i = 0; i < 2; ++i) {
            const auto response = ask<BroadcastTextMessageResponse>(
                *m_dave, BroadcastTextMessageRequest(
                             m_dave->nextRequestId(), TextMessageBroadcastRecipients(),
                             TextMessageType::Regular, TextMarkupType::TextPlain,
                             QStringLiteral("to all"), QByteArray()));
            QVERIFY(response);
            QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        }
        // The output of the server process arrives independently of its answers, so the test waits
        // for the warning before it counts.
        QVERIFY(m_bed.process().waitForOutput(
            QStringLiteral("BroadcastTextMessage is not supported.")));
        QCOMPARE(create(*m_alice, kTeamRoom), last + 1);
        // Counts over all output since the server started, so no other test may cause this
        // warning.
        QCOMPARE(m_bed.process().output().count(
                     QStringLiteral("BroadcastTextMessage is not supported.")),
                 1);
    }

    // Answered first; the messages go about 100 ms later. Without a range nothing is scheduled.
    void clearChatHistory()
    {
        const QList<qint64> ids{create(*m_alice, kTeamRoom), create(*m_bob, kTeamRoom)};
        auto refused = ask<ClearChatHistoryResponse>(
            *m_dave, ClearChatHistoryRequest(m_dave->nextRequestId(), kTeamRoom, TimeRange()));
        QVERIFY(refused);
        QCOMPARE(refused->error().errorCode(), ResponseErrorCode::CommonError);
        // Outlasts the delay of about 100 ms, so a clearing scheduled in spite of the refusal
        // would have removed the messages by now.
        QTest::qWait(300);
        QCOMPARE(stored(ids).size(), 2);

        // The cast selects the form of the request that takes an age and not a range. With -60000
        // even messages created a moment ago are cleared.
        m_dave->send(ClearChatHistoryRequest(m_dave->nextRequestId(), kTeamRoom, qint64(-60000)));
        // Sent at once, without waiting for the first answer, so that it is handled within the
        // delay. Its answer must still hold both messages, which shows that the clearing has not
        // happened by the time it is confirmed.
        m_dave->send(TextMessagesRequest(m_dave->nextRequestId(), FlatSet<qint64>(ids)));
        const auto response =
            take<ClearChatHistoryResponse>(*m_dave, NetworkMessageType::ClearChatHistoryResponse);
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        const auto early =
            take<TextMessagesResponse>(*m_dave, NetworkMessageType::TextMessagesResponse);
        QVERIFY(early);
        QCOMPARE(early->textMessages().size(), 2);
        // Asks again and again until both are gone, for at most 10 seconds, because the exact
        // moment of the clearing is not fixed.
        QTRY_VERIFY_WITH_TIMEOUT(stored(ids).isEmpty(), 10000);
    }

private:
    // The request is copied into the returned function, so it outlives the data function that
    // built it. Each call makes a new handler with new.
    template <class Handler, class Request>
    static std::function<RequestHandler *()> handler(const Request &request)
    {
        return [request] { return new Handler(request); };
    }

    // As alice, in-process; counts the engine events of the run and of the while after it.
    std::unique_ptr<Response> handleInProcess(RequestHandler *handler)
    {
        // Discards events left over from earlier runs, which would otherwise be counted for this
        // one.
        m_inProcess->testEngine().takeEvents();
        std::unique_ptr<Response> response = m_inProcess->run(handler, kAlice);
        // Keeps the event loop running so that work the handler has put off can still raise its
        // events before they are counted.
        QTest::qWait(300);
        m_inProcessEventCount = int(m_inProcess->testEngine().takeEvents().size());
        return response;
    }

    // Markers for the table of readTimestamps(). They are negative so that they cannot be confused
    // with a real time, and they are not sent to the server: kFuture is replaced first, the other
    // two stand only among the expected values.
    static constexpr qint64 kNow = -10;
    static constexpr qint64 kFuture = -11;
    static constexpr qint64 kUnset = -12;

    // The wording with the full stop. Where the permission check refuses first, "Permission
    // denied: " is put in front of it.
    static QString textMessageNotFoundText(qint64 textMessageId)
    {
        return QStringLiteral("TextMessage not found by textMessageId=%1.").arg(textMessageId);
    }
};

// Provides main() with an event loop but no GUI, which the sockets and timed waits need. The moc
// file is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestTextMessageWriteHandlers)
#include "tst_text_message_write_handlers.moc"

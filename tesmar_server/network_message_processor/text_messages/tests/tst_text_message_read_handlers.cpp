/*
 * Checks the text message reads and the rooms chart against messages created in a fixed order.
 * initTestCase sets up the same team room twice: in a server process that logged-in clients ask,
 * and in a server inside the test for a handler that is run directly. The tests share the ids
 * collected there and expect them to rise in order of creation. They also count on the team room
 * staying at seven messages, so a test that adds some must use another room.
 */
#include "messages/synchronisation/text_message_id_to_last_modified_request.h"
#include "messages/synchronisation/text_message_id_to_last_modified_response.h"
#include "messages/synchronisation/text_message_summary_checksums_request.h"
#include "messages/synchronisation/text_message_summary_checksums_response.h"
#include "messages/synchronisation/users_to_rooms_chart_request.h"
#include "messages/synchronisation/users_to_rooms_chart_response.h"
#include "messages/text_messages/latest_text_messages_in_room_request.h"
#include "messages/text_messages/latest_text_messages_in_room_response.h"
#include "messages/text_messages/text_message_pages_request.h"
#include "messages/text_messages/text_message_pages_response.h"
#include "messages/text_messages/text_messages_in_room_request.h"
#include "messages/text_messages/text_messages_in_room_response.h"
#include "messages/text_messages/text_messages_request.h"
#include "messages/text_messages/text_messages_response.h"
#include "tests/text_message_test_steps.h"
#include "text_messages/impl/text_messages_in_room_request_handler.h"
#include "text_messages/text_message_engine.h"

#include <QCryptographicHash>
#include <QtTest>

using namespace client_server_protocol;
using processor_test::ask;
using processor_test::InProcessServer;
using processor_test::ServerTestBed;
using processor_test::take;
using test_support::NativeTestClient;

namespace {

// Member of each room but Bob's, and the user in whose name the in-process handler runs.
constexpr qint64 kAlice = 1;
// Shares the team room with Alice and has a room that she is not in.
constexpr qint64 kBob = 2;
// Belongs to no room, for the case of an empty summary.
constexpr qint64 kCarol = 3;
// Five top-level messages, the second with two replies.
constexpr qint64 kTeamRoom = 10;
// Holds one message, which a request by Alice must not return.
constexpr qint64 kBobRoom = 20;
// Has Alice as a member but never gets a message.
constexpr qint64 kEmptyRoom = 30;
// Three messages that together do not fit into one frame.
constexpr qint64 kLargeRoom = 40;

QList<qint64> idsOf(const TextMessageSet &textMessages)
{
    return processor_test::textMessageIds(textMessages);
}

} // namespace

// The text message reads and the users-to-rooms chart through a running server.
class TestTextMessageReadHandlers : public QObject
{
    Q_OBJECT

private:
    // A parent of 0 makes a top-level message. Callers check that the returned id is above 0, as
    // that is how they notice a failed creation.
    qint64 create(NativeTestClient &client, qint64 roomId, qint64 parentTextMessageId = 0,
                  const QString &text = QStringLiteral("hello"))
    {
        return processor_test::createTextMessage(client, roomId, parentTextMessageId, text);
    }

    // Declared before the clients, so it is destroyed after them.
    ServerTestBed m_bed;
    std::unique_ptr<NativeTestClient> m_alice;
    std::unique_ptr<NativeTestClient> m_bob;
    std::unique_ptr<NativeTestClient> m_carol;
    // In order of creation: index 1 is the message with the replies.
    QList<qint64> m_topLevel;
    QList<qint64> m_replies;
    // Stays 0 until initTestCase has created the message in Bob's room.
    qint64 m_bobMessage = 0;
    // The same team room in an engine of the test's own.
    std::unique_ptr<InProcessServer> m_inProcess;
    // Kept apart from m_topLevel, because each server assigns its own ids.
    QList<qint64> m_inProcessTopLevel;
    QList<qint64> m_inProcessReplies;

    // Runs the handler as Alice and returns the typed response. It is null when the response has
    // another type, so callers verify it before use.
    std::unique_ptr<TextMessagesInRoomResponse> inRoom(const TextMessagesInRoomRequest &request)
    {
        std::unique_ptr<Response> response = m_inProcess->run(
            new network_message_processor_impl::TextMessagesInRoomRequestHandler(request), kAlice);
        return std::unique_ptr<TextMessagesInRoomResponse>(
            dynamic_cast<TextMessagesInRoomResponse *>(response.release()));
    }

private slots:
    // Qt Test calls this once before the first test, so the tests read common data and do not
    // depend on each other for it.
    void initTestCase()
    {
        // Made first: making it blocks the event loop for a while.
        m_inProcess = std::make_unique<InProcessServer>();
        m_bed.addUser(kAlice, QStringLiteral("alice"));
        m_bed.addUser(kBob, QStringLiteral("bob"));
        m_bed.addUser(kCarol, QStringLiteral("carol"));
        for (const qint64 roomId : {kTeamRoom, kBobRoom, kEmptyRoom, kLargeRoom})
            m_bed.addRoom(roomId);
        // Carol is added to no room at all.
        for (const qint64 roomId : {kTeamRoom, kEmptyRoom, kLargeRoom})
            m_bed.addMember(kAlice, roomId);
        m_bed.addMember(kBob, kTeamRoom);
        m_bed.addMember(kBob, kBobRoom);
        // Users, rooms and memberships are in place before the start; messages follow after login,
        // since clients create them by request.
        QVERIFY(m_bed.start());
        m_alice = m_bed.login(QStringLiteral("alice"));
        m_bob = m_bed.login(QStringLiteral("bob"));
        m_carol = m_bed.login(QStringLiteral("carol"));
        QVERIFY(m_alice && m_bob && m_carol);
        // The five come before the replies, which gives the replies the highest ids in the room.
        // The pages and latest tests rely on that.
        for (int i = 0; i < 5; ++i)
            m_topLevel << create(*m_alice, kTeamRoom);
        m_replies << create(*m_bob, kTeamRoom, m_topLevel.at(1))
                  << create(*m_alice, kTeamRoom, m_topLevel.at(1));
        m_bobMessage = create(*m_bob, kBobRoom);
        // Stops here if a message was refused, rather than with puzzling differences in later
        // tests.
        for (const qint64 id : m_topLevel + m_replies + QList<qint64>{m_bobMessage})
            QVERIFY(id > 0);

        // No client logs in to the in-process server, so its user, rooms and memberships are
        // written straight to the storage.
        StorageCache *storage = m_inProcess->testEngine().storage();
        storage->userDao()->insertOrReplaceUser(User(kAlice, QStringLiteral("alice"), QByteArray(),
                                                     UserStatus::Active, false, UserProperties(), 1,
                                                     1));
        for (const qint64 roomId : {kTeamRoom, kLargeRoom}) {
            storage->roomDao()->insertOrReplaceRoom(
                Room(roomId, RoomType::Public, QStringLiteral("room"), RoomProperties(), 1, 1));
            storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
                UserToRoomRelation(kAlice, roomId, UserToRoomRelationProperties()));
        }
        TextMessageEngine *textMessages = m_inProcess->testEngine().engine()->textMessageEngine();
        // The engine's counterpart of create, with the same text and 0 again for a top-level
        // message.
        const auto createInProcess = [&](qint64 parentTextMessageId) {
            return textMessages->createTextMessage(
                kAlice, kTeamRoom, parentTextMessageId, TextMessageType::Regular,
                TextMarkupType::TextPlain, QStringLiteral("hello"), TextMessageProperties());
        };
        for (int i = 0; i < 5; ++i)
            m_inProcessTopLevel << createInProcess(0);
        m_inProcessReplies << createInProcess(m_inProcessTopLevel.at(1))
                           << createInProcess(m_inProcessTopLevel.at(1));
        // The calls above do not ask for the stored flag, so the last reply is read back instead.
        QVERIFY(!textMessages->textMessageById(m_inProcessReplies.constLast()).isNull());
    }

    // One checksum per room of the requester: over the page checksums, SHA-1 of nothing for
    // a room without messages; none for a requester without rooms.
    void summaryChecksums()
    {
        // Page size 3 as in the pages request below; another size would cut other pages and give
        // another checksum.
        const auto response = ask<TextMessageSummaryChecksumsResponse>(
            *m_alice, TextMessageSummaryChecksumsRequest(m_alice->nextRequestId(), 3));
        QVERIFY(response);
        const QMap<qint64, QByteArray> &checksums = response->roomIdToChecksumMap();
        // The keys of a QMap come in ascending order, as the room ids are listed here.
        QCOMPARE(checksums.keys(), (QList<qint64>{kTeamRoom, kEmptyRoom, kLargeRoom}));
        QCOMPARE(checksums.value(kEmptyRoom),
                 QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha1));

        const auto pages = ask<TextMessagePagesResponse>(
            *m_alice, TextMessagePagesRequest(m_alice->nextRequestId(), kTeamRoom, 3));
        QVERIFY(pages);
        // Rebuilds the expected summary from a second answer: the page checksums, in page order,
        // go into one SHA-1 hash.
        QCryptographicHash overPages(QCryptographicHash::Sha1);
        for (const EntityPage &page : pages->textMessagePages())
            overPages.addData(page.checksum());
        QCOMPARE(checksums.value(kTeamRoom), overPages.result());

        const auto none = ask<TextMessageSummaryChecksumsResponse>(
            *m_carol, TextMessageSummaryChecksumsRequest(m_carol->nextRequestId(), 3));
        QVERIFY(none);
        QVERIFY(none->roomIdToChecksumMap().isEmpty());
    }

    // The room has 7 messages with the replies, so a size of 3 gives pages of 3, 3 and 1.
    void pages_data()
    {
        QTest::addColumn<qint32>("pageSize");
        QTest::addColumn<int>("pageCount");
        // The server raises 0 to 1, which makes 7 pages.
        QTest::newRow("0: one per message") << 0 << 7;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("larger than the room") << 1000 << 1;
    }

    // Whatever the page size, the pages have to reach from the first top-level message to the last
    // reply.
    void pages()
    {
        QFETCH(qint32, pageSize);
        QFETCH(int, pageCount);
        const auto response = ask<TextMessagePagesResponse>(
            *m_alice, TextMessagePagesRequest(m_alice->nextRequestId(), kTeamRoom, pageSize));
        QVERIFY(response);
        QCOMPARE(response->roomId(), kTeamRoom);
        const EntityPageList &pages = response->textMessagePages();
        QCOMPARE(pages.size(), pageCount);
        QCOMPARE(pages.constFirst().firstEntityId(), m_topLevel.constFirst());
        QCOMPARE(pages.constLast().lastEntityId(), m_replies.constLast());
    }

    // Both ends of the range count; a null range gives nothing.
    void idToLastModified()
    {
        // Indices 1 to 3 of the five: three ids are expected, and a neighbour on each side must
        // stay out.
        const EntityIdRange range(m_topLevel.at(1), m_topLevel.at(3));
        auto response = ask<TextMessageIdToLastModifiedResponse>(
            *m_alice,
            TextMessageIdToLastModifiedRequest(m_alice->nextRequestId(), kTeamRoom, range));
        QVERIFY(response);
        QCOMPARE(response->requestedTextMessageIdRange(), range);
        QCOMPARE(response->textMessageIdToLastModifiedMap().keys(), m_topLevel.mid(1, 3));

        response = ask<TextMessageIdToLastModifiedResponse>(
            *m_alice, TextMessageIdToLastModifiedRequest(m_alice->nextRequestId(), kTeamRoom,
                                                         EntityIdRange()));
        QVERIFY(response);
        QVERIFY(response->textMessageIdToLastModifiedMap().isEmpty());
    }

    // Messages of rooms the requester is not in, and unknown ids, are left out.
    void textMessagesById()
    {
        // One id of each kind: readable, from Bob's room, and unknown. Only the first may come
        // back.
        const auto response = ask<TextMessagesResponse>(
            *m_alice, TextMessagesRequest(m_alice->nextRequestId(),
                                          FlatSet<qint64>{m_topLevel.at(0), m_bobMessage, 999999}));
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        QCOMPARE(idsOf(response->textMessages()), QList<qint64>{m_topLevel.at(0)});
    }

    // Everything lies above id 0, so the limit decides: of 7 messages the last 3 remain, with
    // replies counted like top-level ones. They arrive in ascending order, although the handler
    // cuts from the newest.
    void latest()
    {
        const auto response = ask<LatestTextMessagesInRoomResponse>(
            *m_alice, LatestTextMessagesInRoomRequest(m_alice->nextRequestId(), kTeamRoom, 0, 3));
        QVERIFY(response);
        QCOMPARE(response->roomId(), kTeamRoom);
        QCOMPARE(idsOf(response->textMessages()),
                 (QList<qint64>{m_topLevel.at(4), m_replies.at(0), m_replies.at(1)}));
    }

    // Rows hold positions, since the ids are known only once the messages exist.
    void inRoom_data()
    {
        QTest::addColumn<int>("parent");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<qint32>("direction");
        QTest::addColumn<qint32>("limit");
        // Indices into the top-level messages, the replies after them; -1 for 0.
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QList<int>>("commentCounts");
        // Three messages follow index 0, the boundary itself stays out, and index 1 counts its two
        // replies.
        QTest::newRow("forward") << -1 << 0 << qint32(TextMessagesInRoomRequest::Forward) << 3
                                 << QList<int>{1, 2, 3} << QList<int>{2, 0, 0};
        // Takes the two nearest to index 4, not the two oldest, and lists them in ascending order.
        QTest::newRow("backward") << -1 << 4 << qint32(TextMessagesInRoomRequest::Backward) << 2
                                  << QList<int>{2, 3} << QList<int>{0, 0};
        // The value 7 is neither direction, and a limit of 10 leaves room for all three messages
        // before index 3.
        QTest::newRow("other direction is backward")
            << -1 << 3 << qint32(7) << 10 << QList<int>{0, 1, 2} << QList<int>{0, 2, 0};
        // The parent picks the discussion and boundary 0 starts it at its first reply.
        QTest::newRow("discussion forward") << 1 << -1 << qint32(TextMessagesInRoomRequest::Forward)
                                            << 10 << QList<int>{5, 6} << QList<int>{0, 0};
    }

    // Built only inside the server, so handled in-process.
    void inRoom()
    {
        QFETCH(int, parent);
        QFETCH(int, boundary);
        QFETCH(qint32, direction);
        QFETCH(qint32, limit);
        QFETCH(QList<int>, expected);
        QFETCH(QList<int>, commentCounts);
        // Five top-level messages take positions 0 to 4, so the replies are found at 5 and 6.
        const QList<qint64> all = m_inProcessTopLevel + m_inProcessReplies;
        const auto idAt = [&](int index) { return index < 0 ? qint64(0) : all.at(index); };
        // The cast lets a row pass a number outside the enum.
        const auto response =
            inRoom(TextMessagesInRoomRequest(0, kTeamRoom, idAt(parent), idAt(boundary), limit,
                                             TextMessagesInRoomRequest::Direction(direction)));
        QVERIFY(response);
        QCOMPARE(response->roomId(), kTeamRoom);
        QList<qint64> expectedIds;
        QMap<qint64, int> expectedCounts;
        for (int i = 0; i < expected.size(); ++i) {
            expectedIds << idAt(expected.at(i));
            expectedCounts.insert(idAt(expected.at(i)), commentCounts.at(i));
        }
        QCOMPARE(idsOf(response->textMessages()), expectedIds);
        // Compares whole maps, so a missing entry for a message without comments fails as well.
        QCOMPARE(response->commentCountByMessageId(), expectedCounts);
    }

    // A limit far above what fits gets the newest messages that fit into one frame.
    void oversizedLimit()
    {
        // Two texts make about 6,000,000 bytes and stay below the 8,388,608 of a frame; three make
        // 9,000,000 and do not.
        const QString text(3000000, QLatin1Char('a'));
        QList<qint64> ids;
        for (int i = 0; i < 3; ++i)
            ids << create(*m_alice, kLargeRoom, 0, text);
        for (const qint64 id : ids)
            QVERIFY(id > 0);
        // The limit is clamped to 1000, still far above 3, so it is the frame size that does the
        // cutting.
        const auto latest = ask<LatestTextMessagesInRoomResponse>(
            *m_alice, LatestTextMessagesInRoomRequest(m_alice->nextRequestId(), kLargeRoom, 0,
                                                      std::numeric_limits<qint32>::max()));
        QVERIFY(latest);
        // Halving takes 3 messages to 1, but the test asks only for some and not all of them.
        QVERIFY(!latest->textMessages().isEmpty());
        QVERIFY(latest->textMessages().size() < 3);
        QCOMPARE(idsOf(latest->textMessages()).constLast(), ids.constLast());

        // The forward read runs in-process, which needs large messages of its own.
        QList<qint64> inProcessIds;
        for (int i = 0; i < 3; ++i) {
            inProcessIds
                << m_inProcess->testEngine().engine()->textMessageEngine()->createTextMessage(
                       kAlice, kLargeRoom, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                       text, TextMessageProperties());
        }
        // No parent and boundary 0 read the room from its start, so the cut has to keep the oldest
        // message, the reverse of the case above.
        const auto forward = inRoom(TextMessagesInRoomRequest(0, kLargeRoom, 0, 0,
                                                              std::numeric_limits<qint32>::max(),
                                                              TextMessagesInRoomRequest::Forward));
        QVERIFY(forward);
        QVERIFY(!forward->textMessages().isEmpty());
        QVERIFY(forward->textMessages().size() < 3);
        QCOMPARE(idsOf(forward->textMessages()).constFirst(), inProcessIds.constFirst());
        // Measured uncompressed, as fittingResponse does it.
        QVERIFY(forward->toByteArray(false).size() <= 0x800000);
    }

    // Asked again with the checksum of the chart it has, the client gets a null chart.
    void usersToRoomsChart()
    {
        auto response = ask<UsersToRoomsChartResponse>(
            *m_alice, UsersToRoomsChartRequest(m_alice->nextRequestId(), QByteArray()));
        QVERIFY(response);
        const UsersToRoomsChart chart = response->chart();
        QVERIFY(!chart.isNull());
        QCOMPARE(chart.targetUserId(), kAlice);
        // Bob's room is absent, as Alice is no member of it.
        QCOMPARE(chart.roomIdToLastModifiedPairs().keys(),
                 (QList<qint64>{kTeamRoom, kEmptyRoom, kLargeRoom}));

        // Nothing changed since the first answer, so the checksum just received still matches.
        response = ask<UsersToRoomsChartResponse>(
            *m_alice, UsersToRoomsChartRequest(m_alice->nextRequestId(), chart.checksum()));
        QVERIFY(response);
        QVERIFY(response->chart().isNull());
    }
};

// Runs under a QCoreApplication, which gives the clients an event loop without needing a display.
QTEST_GUILESS_MAIN(TestTextMessageReadHandlers)
#include "tst_text_message_read_handlers.moc"

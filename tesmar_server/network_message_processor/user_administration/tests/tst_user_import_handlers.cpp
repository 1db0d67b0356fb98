/*
 * Imports one batch of users while three sessions are open, then checks the results from several
 * sides. The test methods run in the order they are declared: first the refusal, the sync events,
 * a login as an imported user and audio through the relay, all on the live server. Then the server
 * is stopped and its storage is read. Carol's session is opened by one test and used by the next,
 * so these cannot be reordered freely.
 */
#include "messages/connection/udp_crypt_key_changed_event.h"
#include "messages/real_time/audio_frame_event.h"
#include "messages/real_time/set_user_intercom_summary_request.h"
#include "messages/real_time/set_user_intercom_summary_response.h"
#include "messages/synchronisation/data_sync_required_event.h"
#include "messages/user_administration/import_users_request.h"
#include "messages/user_administration/import_users_response.h"
#include "rooms/tests/rooms_by_ids.h"
#include "tests/server_test_bed.h"
#include "udp_audio_test_client.h"
#include "wait_until.h"

#include <QtTest>

using namespace client_server_protocol;
using processor_test::ask;
using processor_test::errorText;
using processor_test::ServerTestBed;
using test_support::NativeTestClient;
using test_support::UdpAudioTestClient;

namespace {

// Above the ids that the server gives the imported users.
const qint64 root = 101; // administrator
// Has two sessions or more during the tests: one from before the import, and new ones where a
// clean message queue or a session id is needed.
const qint64 bob = 102;
// Stored under the first id the server gives, so the first import finds it taken.
const qint64 dora = 1;
const qint64 publicRoom = 10;
const qint64 privateRoom = 11;
const qint64 otherPublicRoom = 12;
// Never added to the bed, so the import is asked for a room that does not exist.
const qint64 missingRoom = 99;
// Imported with two leading spaces but used without them for the login.
const QString carolPassword = QStringLiteral("Imp0rt-Carol-Zephyr-7713");
const QHostAddress loopback(QStringLiteral("127.0.0.1"));

// The first set lists rooms to join as a member, the second rooms to moderate. Left out, both are
// empty.
UserToImport entry(const QString &userName, const QString &password,
                   const FlatSet<qint64> &roomIds = {},
                   const FlatSet<qint64> &moderatedRoomIds = {})
{
    return UserToImport(userName, password, UserStatus::Active, false, UserProperties(), roomIds,
                        moderatedRoomIds);
}

// The UDP side of the logged-in session, its intercom summary set; null when a step fails.
std::unique_ptr<UdpAudioTestClient> udpPeer(NativeTestClient &client,
                                            const QByteArray &userSessionId,
                                            const FlatSet<qint64> &listenInRoomIds,
                                            const FlatSet<qint64> &talkToRoomIds)
{
    // The crypt key arrives as an event and not with the login response, so it is taken from the
    // client's messages before the peer can be set up.
    const auto key = processor_test::take<UdpCryptKeyChangedEvent>(
        client, NetworkMessageType::UdpCryptKeyChangedEvent);
    // The first two sets name the rooms to hear and to talk to. An error from the server gives a
    // null peer, which the caller checks.
    if (!key ||
        !errorText(ask<SetUserIntercomSummaryResponse>(
                       client, SetUserIntercomSummaryRequest(
                                   client.nextRequestId(), listenInRoomIds, talkToRoomIds, {}, {})))
             .isEmpty())
        return nullptr;
    auto peer = std::make_unique<UdpAudioTestClient>(loopback);
    peer->setUserSession(userSessionId, key->udpCryptKey());
    return peer;
}

} // namespace

// Importing users through a running server.
class TestUserImportHandlers : public QObject
{
    Q_OBJECT

private slots:
    // The three sessions are opened before the import so that they can be told of it. Of the five
    // entries only two become users. Zed is given dora's id 1 and is not stored, ALICE repeats the
    // trimmed and lower-cased name of the entry before, and the blank name is dropped. That leaves
    // alice and carol.
    void initTestCase()
    {
        m_bed.addUser(root, QStringLiteral("root"), true);
        m_bed.addUser(bob, QStringLiteral("bob"));
        m_bed.addUser(dora, QStringLiteral("dora"));
        m_bed.addRoom(publicRoom, RoomType::Public);
        m_bed.addRoom(privateRoom, RoomType::Private);
        m_bed.addRoom(otherPublicRoom, RoomType::Public);
        m_bed.addMember(bob, otherPublicRoom);
        QVERIFY(m_bed.start());
        m_root = m_bed.login(QStringLiteral("root"));
        m_rootSecondSession = m_bed.login(QStringLiteral("root"));
        m_bob = m_bed.login(QStringLiteral("bob"));
        QVERIFY(m_root && m_rootSecondSession && m_bob);

        const QList<UserToImport> users{
            entry(QStringLiteral("zed"), carolPassword, {publicRoom}),
            entry(QStringLiteral(" Alice "), QString(), {privateRoom, otherPublicRoom},
                  {publicRoom, otherPublicRoom}),
            entry(QStringLiteral("ALICE"), QStringLiteral("other"), {publicRoom}),
            entry(QStringLiteral("  "), carolPassword, {publicRoom}),
            entry(QStringLiteral("Carol"), QStringLiteral("  ") + carolPassword,
                  {privateRoom, missingRoom, otherPublicRoom}, {privateRoom, missingRoom}),
        };
        const auto response =
            ask<ImportUsersResponse>(*m_root, ImportUsersRequest(m_root->nextRequestId(), users));
        // Entries that cannot be stored do not turn the answer into an error.
        QCOMPARE(errorText(response), QString());
    }

    // Uses a new session for bob, so the messages waiting in m_bob stay in place for the next
    // test. The name mallory must not turn up in the stored accounts later.
    void refusesNonAdministrators()
    {
        std::unique_ptr<NativeTestClient> bobAgain = m_bed.login(QStringLiteral("bob"));
        QVERIFY(bobAgain);
        const qint32 requestId = bobAgain->nextRequestId();
        bobAgain->send(ImportUsersRequest(requestId, {entry(QStringLiteral("mallory"), "x")}));
        QCOMPARE(ServerTestBed::answerErrorText(*bobAgain, requestId),
                 QStringLiteral("Permission denied: Admin rights required."));
    }

    // Every session that existed before hears of it once, the requester's too.
    void tellsEverySessionOnce()
    {
        // Root is present with two sessions, which shows that the event goes to sessions and not
        // once to a user.
        for (NativeTestClient *client : {m_root.get(), m_rootSecondSession.get(), m_bob.get()}) {
            QVERIFY(client->takeMessage(NetworkMessageType::DataSyncRequiredEvent) != nullptr);
            // Whatever the server sent before this answer is queued by now.
            QVERIFY(processor_test::roomsByIds(*client, {publicRoom}) != nullptr);
            QVERIFY(client->takeMessage(NetworkMessageType::DataSyncRequiredEvent, 0) == nullptr);
        }
    }

    // The entry was Carol with a padded password; the login uses the lower-case name and the
    // password without the padding. The connection and the session id are kept for the relay test.
    void importedUserLogsInWithTrimmedPassword()
    {
        m_carol = m_bed.connect();
        QVERIFY(m_carol);
        const auto response = m_carol->login(QStringLiteral("carol"), carolPassword);
        QVERIFY(response);
        QCOMPARE(response->status(), LoginResponseStatus::Success);
        m_carolSessionId = response->userSessionId();
    }

    // The relay learns the imported memberships with the import: an imported member of the
    // room hears the audio of a member from before.
    void relayHearsImportedMembers()
    {
        QVERIFY(m_carol);
        // The session id, needed to set up the UDP peer, is handed out by this form of login
        // through its last argument.
        QByteArray bobSessionId;
        std::unique_ptr<NativeTestClient> bobAgain =
            m_bed.login(QStringLiteral("bob"), ClientType::LinuxDesktop, QString(), &bobSessionId);
        QVERIFY(bobAgain);
        // Carol only listens and bob only talks, both in the room where he was a member before the
        // import and she became one through it.
        const auto hearer = udpPeer(*m_carol, m_carolSessionId, {otherPublicRoom}, {});
        const auto talker = udpPeer(*bobAgain, bobSessionId, {}, {otherPublicRoom});
        QVERIFY(hearer && talker && hearer->isBound() && talker->isBound());

        // The hearer tells the relay its address each time; the summaries reach the relay on
        // their own thread.
        const QByteArray frame("imported member hears");
        // Repeats the whole exchange until it succeeds, since a datagram may be lost or may arrive
        // before the relay knows the hearer or the summaries.
        QVERIFY(test_support::waitUntil([&] {
            hearer->sendHello(loopback, m_bed.port());
            talker->sendAudioFrame(frame, loopback, m_bed.port());
            const QNetworkDatagram datagram = hearer->takeDatagram(200);
            if (!datagram.isValid())
                return false;
            const std::optional<AudioFrameEvent> event = hearer->audioFrameEvent(datagram.data());
            // Both the sender and the bytes must match, so another event does not count as
            // success.
            return event && event->senderUserId() == bob && event->serializedAudioFrame() == frame;
        }));
    }

    // From here on the server has stopped and the stored data is read.
    void storedAccounts()
    {
        // The output is searched after the stop, so it covers the server's whole run.
        QCOMPARE(m_bed.process().stop(), 0);
        QVERIFY(!m_bed.process().output().contains(carolPassword));
        QStringList names;
        for (const User &user : m_bed.storage()->userDao()->selectAllUsers())
            names.append(user.userName());
        // Sorted so that the comparison does not depend on the order in which the storage returns
        // the users.
        names.sort();
        QCOMPARE(names, QStringList({"alice", "bob", "carol", "dora", "root"}));
        const User alice = m_bed.storage()->userDao()->findUserByUserName("alice");
        // Alice was imported with an empty password. She must still have a hash, and one that an
        // empty password does not match; nor may the password of the dropped ALICE entry have
        // replaced it.
        QVERIFY(!alice.passwordHash().isEmpty());
        QVERIFY(!User::checkPassword(QString(), alice.passwordHash()));
        QVERIFY(!User::checkPassword(QStringLiteral("other"), alice.passwordHash()));
    }

    // In a public room moderating wins over plain membership, so alice in both lists becomes a
    // moderator. In a private room carol, in both lists, gets no relation at all, while alice,
    // listed there only as a member, becomes one. Dora must not receive the room meant for zed,
    // whose entry was given her id.
    void memberships_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<qint64>("roomId");
        QTest::addColumn<QString>("expected");
        QTest::newRow("moderated only") << "alice" << publicRoom << "moderator";
        QTest::newRow("in both lists, public") << "alice" << otherPublicRoom << "moderator";
        QTest::newRow("private as member") << "alice" << privateRoom << "member";
        QTest::newRow("in both lists, private") << "carol" << privateRoom << "none";
        QTest::newRow("not asked for") << "carol" << publicRoom << "none";
        QTest::newRow("public as member") << "carol" << otherPublicRoom << "member";
        QTest::newRow("id taken, rooms not given away") << "dora" << publicRoom << "none";
    }

    void memberships()
    {
        QFETCH(QString, userName);
        QFETCH(qint64, roomId);
        QFETCH(QString, expected);
        // Looked up by name, because the ids of the imported users are chosen by the server.
        const User user = m_bed.storage()->userDao()->findUserByUserName(userName);
        QVERIFY(!user.isNull());
        const UserToRoomRelation relation =
            m_bed.storage()->userToRoomRelationDao()->findUserToRoomRelationByUserIdAndRoomId(
                user.userId(), roomId);
        // A missing relation is sorted out first, so the moderator flag is read only from one that
        // exists.
        const QString actual = relation.isNull()                     ? QStringLiteral("none")
                               : relation.properties().isModerator() ? QStringLiteral("moderator")
                                                                     : QStringLiteral("member");
        QCOMPARE(actual, expected);
    }

private:
    // Declared first and thus destroyed last, after the clients connected to its server.
    ServerTestBed m_bed;
    std::unique_ptr<NativeTestClient> m_root;
    std::unique_ptr<NativeTestClient> m_rootSecondSession;
    std::unique_ptr<NativeTestClient> m_bob;
    // Imported, logged in after the import.
    std::unique_ptr<NativeTestClient> m_carol;
    // Filled by the login test and read by the relay test.
    QByteArray m_carolSessionId;
};

QTEST_MAIN(TestUserImportHandlers)
#include "tst_user_import_handlers.moc"

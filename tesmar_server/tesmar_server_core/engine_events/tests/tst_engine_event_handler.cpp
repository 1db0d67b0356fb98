/*
 * Tests the event handler from outside: an engine call or a direct handler call makes a change,
 * and the checks look at what connected clients were sent, which pushes were queued, which
 * sessions live on and what was logged. Every test, and every row of a data table, starts with a
 * new bed whose users and rooms are set up by init. Receivers and non-receivers are connected side
 * by side, so a message that reaches too many clients fails a test just as a lost one does.
 * Session tests also measure time and allow for slow machines.
 */
#include "attachments/attachment_engine.h"
#include "dao/attachment_dao.h"
#include "dao/text_message_dao.h"
#include "engine_events/engine_event_handler.h"
#include "events/attachment_deleted_engine_event.h"
#include "events/attachment_updated_engine_event.h"
#include "events/engine_event.h"
#include "local_data/local_data_item_engine.h"
#include "log_capture.h"
#include "messages/change_events/attachment_created_event.h"
#include "messages/change_events/attachment_deleted_event.h"
#include "messages/change_events/attachment_updated_event.h"
#include "messages/change_events/text_message_created_event.h"
#include "messages/change_events/text_message_deleted_event.h"
#include "messages/change_events/text_message_updated_event.h"
#include "messages/user_events/user_picture_changed_event.h"
#include "rooms/room_engine.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server_properties/server_property_engine.h"
#include "tests/fan_out_test_bed.h"
#include "text_messages/text_message_engine.h"
#include "users/user_engine.h"
#include "users/user_picture_engine.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>

using namespace fan_out_test;
using namespace client_server_protocol;
using test_support::LogCapture;
using test_support::waitUntil;

namespace {

constexpr int created = NetworkMessageType::TextMessageCreatedEvent;
// Thirty-two equal bytes, recognisable when the push hands the session's key back.
const QByteArray kPushKey = QByteArray(32, 'p');

// Builds a message with a chosen id, as the tests need ids known beforehand. Its text is the id in
// digits, so message 101 reads "101", and both its times are 1.
TextMessage plainMessage(qint64 textMessageId, qint64 userId, qint64 roomId)
{
    return TextMessage(textMessageId, userId, roomId, 0, TextMessageType::Regular,
                       TextMarkupType::TextPlain, QString::number(textMessageId),
                       TextMessageProperties(), 1, 1);
}

// Starts from the stored user, so only the fields passed in differ, and moves the modification
// time on by one. The nickname is set in any case, which makes even an update with the same name,
// password and status a real change.
User changedUser(const User &user, const QString &userName, const QString &passwordHash,
                 UserStatus status, const QString &nickname)
{
    UserProperties properties = user.properties();
    properties.setNickname(nickname);
    return User(user.userId(), userName, passwordHash, status, user.isAdmin(), properties,
                user.createdUtcMillis(), user.lastModifiedUtcMillis() + 1);
}

} // namespace

using EngineChange = std::function<void(Engine *)>;
// Lets the table of roomEvents keep a function as a column, which QFETCH then takes out by type.
Q_DECLARE_METATYPE(EngineChange)

class TestEngineEventHandler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FanOutTestBed> m_bed;

    Engine *engine() { return m_bed->engine(); }

    // Goes through the engine, so the call emits the event under test; the id is returned because
    // the engine assigns it.
    qint64 createTextMessage(qint64 userId, qint64 roomId, const QString &text)
    {
        return engine()->textMessageEngine()->createTextMessage(
            userId, roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain, text,
            TextMessageProperties());
    }

    // Message 100 of user 1 in room 10 with attachment 200; message 300 in room 20.
    void storeMessagesAndAttachment()
    {
        // Written straight through the DAOs, as the tests need fixed ids.
        m_bed->storage()->textMessageDao()->insertTextMessage(plainMessage(100, 1, 10));
        m_bed->storage()->textMessageDao()->insertTextMessage(plainMessage(300, 1, 20));
        m_bed->storage()->attachmentDao()->insertAttachment(
            storage_test::testAttachment(200, 100, 10));
    }

private slots:
    // Users 1 to 5, of whom 3 and 5 are administrators; room 10 of users 1, 2 and 3 (who muted
    // it), room 20 of users 1 and 4.
    void init()
    {
        // Runs before each test function and each data row, so nothing a test stores or queues is
        // seen by the next.
        m_bed = std::make_unique<FanOutTestBed>();
        const QStringList names = {"ann", "bob", "carl", "dave", "eve"};
        // Ids start at 1 and the name list at 0, hence the shift. One administrator is in room 10
        // and the other in no room, so the two reasons for getting an event can be told apart.
        for (qint64 userId = 1; userId <= 5; ++userId)
            m_bed->addUser(userId, names[userId - 1], userId == 3 || userId == 5);
        m_bed->addMember(1, 10);
        m_bed->addMember(2, 10);
        m_bed->addMember(3, 10, true);
        m_bed->addMember(1, 20);
        m_bed->addMember(4, 20);
    }

    // Called once the test function has returned, so its local clients are gone before the bed is
    // destroyed.
    void cleanup() { m_bed.reset(); }

    // The newest connection of each member's session gets the event; pushes go to members'
    // sessions with a device token only, not to the author's, not to a muted member's.
    void newTextMessage()
    {
        // A session without a connection can still get pushes, so the phones need no client. This
        // one has a token but belongs to the author of the first message.
        m_bed->createSession(1, ClientType::Android, "ann-phone");
        // The only session with a key and the production flag, so the checks below show that both
        // come from the right session.
        m_bed->createSession(2, ClientType::iOS, "bob-phone", kPushKey, true);
        m_bed->createSession(2, ClientType::Android, "bob-tablet");
        UserSession *bobDesktop = m_bed->createSession(2);
        TestClient ann = m_bed->connectClient(m_bed->createSession(1));
        // Two connections share one session here; only the later one should get the event.
        TestClient bobOlder = m_bed->connectClient(bobDesktop);
        TestClient bobNewer = m_bed->connectClient(bobDesktop);
        // Has a session and a connection but no token: it should get the event and no push.
        TestClient bobPhoneWithoutToken =
            m_bed->connectClient(m_bed->createSession(2, ClientType::Android));
        TestClient carl =
            m_bed->connectClient(m_bed->createSession(3, ClientType::Android, "carl-phone"));
        // Has a token and a connection but is not in room 10, so neither an event nor a push is
        // due.
        TestClient dave =
            m_bed->connectClient(m_bed->createSession(4, ClientType::Android, "dave-phone"));
        // A connection without a session belongs to no user and must stay silent.
        TestClient unbound = m_bed->connectClient();
        for (TestClient *client :
             {&ann, &bobOlder, &bobNewer, &bobPhoneWithoutToken, &carl, &dave, &unbound})
            QVERIFY(client->connection);

        const qint64 textMessageId = createTextMessage(1, 10, "Lunch?");

        // The author's own connection is told as well; only pushes leave the author out.
        const std::optional<SentMessages> sentToAnn = changesSentSoFar(ann);
        QVERIFY(sentToAnn && sentToAnn->size() == 1);
        const auto *event = dynamic_cast<const TextMessageCreatedEvent *>(sentToAnn->front().get());
        QVERIFY(event != nullptr);
        QCOMPARE(event->textMessage().textMessageId(), textMessageId);
        QCOMPARE(event->textMessage().text(), "Lunch?");
        // Muting stops pushes only, so the muted member still gets the event on his connection.
        for (TestClient *client : {&bobNewer, &bobPhoneWithoutToken, &carl})
            QCOMPARE(typesSentSoFar(*client), QList<int>{created});
        for (TestClient *client : {&bobOlder, &dave, &unbound})
            QCOMPARE(typesSentSoFar(*client), QList<int>());

        // Five sessions have tokens. The author's, the muted member's and the outsider's drop out,
        // which leaves the phone and the tablet of user 2.
        QList<TextMessagePushNotification> pushes = m_bed->pushes().enqueuedTextMessages;
        QCOMPARE(pushes.size(), 2);
        // Sessions come in the pool's order.
        if (pushes[0].clientDeviceToken() != "bob-phone")
            std::swap(pushes[0], pushes[1]);
        QCOMPARE(pushes[0].clientDeviceToken(), "bob-phone");
        QCOMPARE(pushes[0].clientType(), ClientType::iOS);
        // The title is the author's name and the body the message text, while the user id checked
        // below is the receiver's.
        QCOMPARE(pushes[0].title(), "ann");
        QCOMPARE(pushes[0].body(), "Lunch?");
        QCOMPARE(pushes[0].userId(), 2);
        QCOMPARE(pushes[0].roomId(), 10);
        QCOMPARE(pushes[0].textMessageId(), textMessageId);
        QVERIFY(pushes[0].isClientSignedByProductionCertificate());
        QCOMPARE(pushes[0].pushNotificationEncryptionKey(), kPushKey);
        QCOMPARE(pushes[1].clientDeviceToken(), "bob-tablet");
        QVERIFY(!pushes[1].isClientSignedByProductionCertificate());
        QVERIFY(pushes[1].pushNotificationEncryptionKey().isEmpty());
        // The handler queues text-message pushes and does nothing else with them, so the other
        // list stays empty.
        QVERIFY(m_bed->pushes().textMessages.isEmpty());

        // The author's phone gets pushes for the others' messages.
        createTextMessage(2, 10, "Yes");
        const QList<TextMessagePushNotification> &later = m_bed->pushes().enqueuedTextMessages;
        // The list goes on growing: two pushes from the first message and one from this one. Both
        // devices of user 2 are now the author's, and the member who muted the room is still left
        // out.
        QCOMPARE(later.size(), 3);
        QCOMPARE(later[2].clientDeviceToken(), "ann-phone");
        QCOMPARE(later[2].title(), "bob");
    }

    // Each message of one event reaches its own room, and its pushes follow it in list order.
    void messagesOfOneEventInTwoRooms()
    {
        // Each client is in just one of the two rooms, so its count shows which messages were
        // routed to it.
        TestClient bob =
            m_bed->connectClient(m_bed->createSession(2, ClientType::Android, "bob-phone"));
        TestClient dave =
            m_bed->connectClient(m_bed->createSession(4, ClientType::Android, "dave-phone"));
        TextMessageSet messages;
        for (const auto &[id, roomId] : {std::pair{101, 10}, {102, 20}, {103, 10}})
            messages.insert(plainMessage(id, 1, roomId));

        // Stores all three in one call, which reports them in one event. User 1 is the author of
        // each, so neither phone is excluded as the author's.
        engine()->textMessageEngine()->insertOrUpdateTextMessages(messages);

        // Parentheses make a list of two equal elements, for messages 101 and 103; braces would
        // make a list of the two values themselves.
        QCOMPARE(typesSentSoFar(bob), QList<int>(2, created));
        QCOMPARE(typesSentSoFar(dave), QList<int>{created});
        QList<std::pair<qint64, QString>> pushes;
        for (const TextMessagePushNotification &push : m_bed->pushes().enqueuedTextMessages)
            pushes.append({push.textMessageId(), push.clientDeviceToken()});
        // The outer parentheses keep the commas in the type and in the braces from being read as
        // separate macro arguments.
        QCOMPARE(pushes, (QList<std::pair<qint64, QString>>{
                             {101, "bob-phone"}, {102, "dave-phone"}, {103, "bob-phone"}}));
    }

    void noPushesWhenDisabled()
    {
        // Set before the client connects, so the announcement of the new options cannot mix with
        // the traffic checked below.
        engine()->serverPropertyEngine()->setPushNotificationOptions(
            PushNotificationOptions(false));
        TestClient bob =
            m_bed->connectClient(m_bed->createSession(2, ClientType::Android, "bob-phone"));
        createTextMessage(1, 10, "Lunch?");
        // User 2 has a token and has not muted the room, so the switch alone explains the missing
        // push, and the event still arrives.
        QCOMPARE(typesSentSoFar(bob), QList<int>{created});
        QVERIFY(m_bed->pushes().enqueuedTextMessages.isEmpty());
    }

    // A candidate whose membership is gone is logged and not eligible.
    void pushCandidateWithoutMembership()
    {
        UserSession *bob = m_bed->createSession(2, ClientType::Android, "bob-phone");
        // Found through the server's tree of child objects, so the handler asked is the one that
        // also serves the engine's events.
        const auto *handler = m_bed->server().findChild<EngineEventHandler *>();
        QVERIFY(handler != nullptr);
        LogCapture capture;
        // Nobody is a member of room 30. The method is called directly, because the handler itself
        // offers only sessions of the room's members.
        QVERIFY(!handler->isEligibleForTextMessagePushNotification(bob, plainMessage(1, 1, 30)));
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList{"UserToRoomRelation not found by userId=2 and roomId=30."});
        // The same session passes for room 10, which shows that the refusal above was due to the
        // membership and not to the session.
        QVERIFY(handler->isEligibleForTextMessagePushNotification(bob, plainMessage(1, 1, 10)));
    }

    // The first four rows each change one thing that ends sessions. The last keeps name, hash and
    // status, so only the nickname differs and the sessions must live on.
    void sessionsEndAfterASecond_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("passwordHash");
        QTest::addColumn<UserStatus>("status");
        QTest::addColumn<bool>("ends");
        QTest::newRow("renamed") << "robert"
                                 << "hash-of-bob" << UserStatus(UserStatus::Active) << true;
        QTest::newRow("new password") << "bob"
                                      << "new-hash" << UserStatus(UserStatus::Active) << true;
        QTest::newRow("suspended") << "bob"
                                   << "hash-of-bob" << UserStatus(UserStatus::Suspended) << true;
        QTest::newRow("deletion in progress")
            << "bob"
            << "hash-of-bob" << UserStatus(UserStatus::DeletionInProgress) << true;
        QTest::newRow("profile only") << "bob"
                                      << "hash-of-bob" << UserStatus(UserStatus::Active) << false;
    }

    void sessionsEndAfterASecond()
    {
        QFETCH(QString, userName);
        QFETCH(QString, passwordHash);
        QFETCH(UserStatus, status);
        QFETCH(bool, ends);
        // A QPointer turns null when its object is deleted, so it can be asked about a session
        // that may be gone.
        QPointer<UserSession> desktop = m_bed->createSession(2);
        QPointer<UserSession> phone = m_bed->createSession(2, ClientType::Android, "bob-phone");
        // Belongs to another user and must outlive the change in every row.
        QPointer<UserSession> other = m_bed->createSession(1);
        TestClient client = m_bed->connectClient(desktop);
        QVERIFY(client.connection);
        const User bob = engine()->userEngine()->userById(2);

        QElapsedTimer timer;
        // Started before the update, so the measured time is never shorter than the real delay.
        timer.start();
        engine()->userEngine()->updateUser(
            changedUser(bob, userName, passwordHash, status, "Bobby"));

        // Half of the one-second delay: the sessions must still be there even in the rows that end
        // them.
        QTest::qWait(500);
        // On a slow machine the wait can run on to nearly a second, and then the check would fail
        // without a fault in the handler.
        if (timer.elapsed() < 900)
            QVERIFY(desktop && phone);
        if (ends) {
            QVERIFY(waitUntil([&] { return desktop.isNull() && phone.isNull(); }));
            // Checked against 975 and not 1000, which leaves 25 ms for timer inaccuracy.
            QVERIFY(timer.elapsed() >= 975);
            // Ending the session must close its connection too, not merely delete the object.
            QVERIFY(client.client->waitForDisconnected());
        } else {
            // Together with the first wait this makes two seconds, twice the delay, so a wrongly
            // started timer would have fired.
            QTest::qWait(1500);
            QVERIFY(desktop && phone);
            QVERIFY(client.client->isConnected());
        }
        QVERIFY(other);
    }

    void newUserJoinsAutomaticRooms_data()
    {
        QTest::addColumn<QList<qint64>>("automaticRooms");
        QTest::newRow("two rooms") << QList<qint64>{10, 20};
        QTest::newRow("none") << QList<qint64>{};
    }

    void newUserJoinsAutomaticRooms()
    {
        QFETCH(QList<qint64>, automaticRooms);
        for (qint64 roomId : automaticRooms) {
            Room room = engine()->roomEngine()->roomById(roomId);
            RoomProperties properties = room.properties();
            properties.setAutoAddNewUsersToThisRoom(true);
            // The other fields are taken over from the room, so the flag is all that changes.
            m_bed->storage()->roomDao()->insertOrReplaceRoom(
                Room(room.roomId(), room.roomType(), room.roomName(), properties,
                     room.createdUtcMillis(), room.lastModifiedUtcMillis()));
        }
        QList<int> eventTypes;
        // Connected after the handler, which was set up with the bed, so Qt calls the handler
        // first. Being connected only now, it records nothing of the setup above.
        connect(engine(), &Engine::engineEvent, this,
                [&](const EngineEvent &event) { eventTypes.append(event.type().value()); });

        engine()->userEngine()->createUser(storage_test::testUser(6, "fay"));

        // The memberships' events come inside the creation's emission, so before this listener
        // hears of the creation.
        QList<int> expected(automaticRooms.size(), EngineEventType::UserToRoomRelationCreated);
        // With rooms 10 and 20 the expected list is two membership events and then the creation;
        // with no automatic room it is the creation alone.
        expected.append(EngineEventType::UserCreated);
        QCOMPARE(eventTypes, expected);
        // The whole list is compared, so joining a room without the flag would fail too.
        QCOMPARE(engine()->userToRoomRelationEngine()->roomIdsByUserId(6).values(), automaticRooms);
        const UserToRoomRelationProperties defaults;
        for (qint64 roomId : automaticRooms)
            QCOMPARE(engine()
                         ->userToRoomRelationEngine()
                         ->userToRoomRelationByUserIdAndRoomId(6, roomId)
                         .properties(),
                     defaults);
    }

    // Administrators and room mates hear of a picture; a deleted one has empty image data.
    void userPicture()
    {
        // User 2 shares room 10 with the picture's owner and user 4 shares room 20; user 5 shares
        // none and hears of it as an administrator.
        TestClient bob = m_bed->connectClient(m_bed->createSession(2));
        TestClient dave = m_bed->connectClient(m_bed->createSession(4));
        TestClient eve = m_bed->connectClient(m_bed->createSession(5));
        const QByteArray image("not really an image");
        // The bytes only have to come back unchanged.
        engine()->userPictureEngine()->setUserPictureImageData(1, image, UserPictureProperties());
        engine()->userPictureEngine()->deleteUserPicture(1);

        // Both changes arrive as the same message type, in the order they were made, so position
        // tells the set picture from the deleted one.
        for (TestClient *client : {&dave, &eve}) {
            const std::optional<SentMessages> sent = changesSentSoFar(*client);
            QVERIFY(sent && sent->size() == 2);
            const auto *set = dynamic_cast<const UserPictureChangedEvent *>((*sent)[0].get());
            const auto *deleted = dynamic_cast<const UserPictureChangedEvent *>((*sent)[1].get());
            QVERIFY(set && deleted);
            QCOMPARE(set->userPicture().userId(), 1);
            QCOMPARE(set->userPicture().imageData(), image);
            QCOMPARE(deleted->userPicture().userId(), 1);
            QVERIFY(deleted->userPicture().imageData().isEmpty());
            // Zero times show that the deletion was announced with the handler's substitute and
            // not with the old record.
            QCOMPARE(deleted->userPicture().createdUtcMillis(), 0);
            QCOMPARE(deleted->userPicture().lastModifiedUtcMillis(), 0);
        }
        QCOMPARE(typesSentSoFar(bob), QList<int>(2, NetworkMessageType::UserPictureChangedEvent));
    }

    // Changes to messages and attachments reach the room's members only.
    void roomEvents_data()
    {
        QTest::addColumn<EngineChange>("change");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("id");

        // Each row pairs a change with the type and id of the last message it should send. The
        // functions get the engine as an argument, since the table is filled before init has built
        // the bed for the row.
        QTest::newRow("message updated") << EngineChange([](Engine *engine) {
            TextMessage message = engine->textMessageEngine()->textMessageById(100);
            engine->textMessageEngine()->updateTextMessage(
                TextMessage(100, 1, 10, 0, message.textMessageType(), message.textMarkupType(),
                            "edited", message.properties(), message.createdUtcMillis(), 2));
        }) << int(NetworkMessageType::TextMessageUpdatedEvent)
                                         << qint64(100);
        QTest::newRow("message deleted") << EngineChange([](Engine *engine) {
            engine->textMessageEngine()->deleteTextMessage(100);
        }) << int(NetworkMessageType::TextMessageDeletedEvent)
                                         << qint64(100);
        QTest::newRow("attachment created") << EngineChange([](Engine *engine) {
            engine->attachmentEngine()->createAttachment(
                storage_test::testAttachment(201, 100, 10));
        }) << int(NetworkMessageType::AttachmentCreatedEvent)
                                            << qint64(201);
        // Works on the stored attachment, so its message exists and the handler's lookup succeeds.
        QTest::newRow("attachment updated") << EngineChange([](Engine *engine) {
            engine->attachmentEngine()->setAttachmentState(200, AttachmentState::Initial);
        }) << int(NetworkMessageType::AttachmentUpdatedEvent)
                                            << qint64(200);
        QTest::newRow("attachment deleted") << EngineChange([](Engine *engine) {
            engine->attachmentEngine()->deleteAttachment(200);
        }) << int(NetworkMessageType::AttachmentDeletedEvent)
                                            << qint64(200);
    }

    void roomEvents()
    {
        QFETCH(EngineChange, change);
        QFETCH(int, type);
        QFETCH(qint64, id);
        // Done before the clients connect, so they can hear only of the change under test.
        storeMessagesAndAttachment();
        TestClient ann = m_bed->connectClient(m_bed->createSession(1));
        // In room 20 only, while every change in the table concerns room 10.
        TestClient dave = m_bed->connectClient(m_bed->createSession(4));

        change(engine());

        const std::optional<SentMessages> sent = changesSentSoFar(ann);
        QVERIFY(sent);
        QList<int> types;
        for (const auto &message : *sent)
            types.append(message->type().value());
        // Deleting a message deletes its attachment too, announced first.
        QCOMPARE(types.last(), type);
        const NetworkMessage &last = *sent->back();
        // No row uses a negative id, so a message that matches none of the casts below fails the
        // comparison.
        qint64 sentId = -1;
        if (const auto *e = dynamic_cast<const TextMessageUpdatedEvent *>(&last))
            sentId = e->textMessage().textMessageId();
        else if (const auto *e = dynamic_cast<const TextMessageDeletedEvent *>(&last))
            sentId = e->textMessageId();
        else if (const auto *e = dynamic_cast<const AttachmentCreatedEvent *>(&last))
            sentId = e->attachment().attachmentId();
        else if (const auto *e = dynamic_cast<const AttachmentUpdatedEvent *>(&last))
            sentId = e->attachment().attachmentId();
        else if (const auto *e = dynamic_cast<const AttachmentDeletedEvent *>(&last))
            sentId = e->attachmentId();
        QCOMPARE(sentId, id);
        QCOMPARE(typesSentSoFar(dave), QList<int>());
    }

    // An attachment whose text message is gone is logged and not announced.
    void attachmentOfMissingMessage()
    {
        TestClient ann = m_bed->connectClient(m_bed->createSession(1));
        // The events are handed to the handler directly, as no message 999 is stored from which an
        // engine call could start.
        auto *handler = m_bed->server().findChild<EngineEventHandler *>();
        QVERIFY(handler != nullptr);
        // Room 10 has the connected user as a member, so only the missing message can keep the
        // event from her.
        const Attachment attachment = storage_test::testAttachment(200, 999, 10);
        LogCapture capture;
        handler->handle(AttachmentUpdatedEngineEvent(attachment, attachment));
        // Takes the attachment id first and the message id second; the second is the one looked up
        // and logged.
        handler->handle(AttachmentDeletedEngineEvent(200, 999));
        // Two equal lines, one from each overload of handle.
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList(2, "TextMessage not found by textMessageId=999."));
        QCOMPARE(typesSentSoFar(ann), QList<int>());
    }

    // Transfer tasks, local data and read marks are not the clients' business.
    void eventsWithoutTraffic()
    {
        storeMessagesAndAttachment();
        TestClient ann = m_bed->connectClient(m_bed->createSession(1));
        // Neither call here should lead to a message, not even a data-sync request.
        engine()->localDataItemEngine()->createTextMessagesReadTimestamps({100}, 5);
        engine()->textMessageEngine()->markTextMessagesAsRead({100}, 2);
        // Longer than the sender's quiet time of 100 ms, so a data-sync event set off by mistake
        // would have arrived before the check.
        QTest::qWait(300);
        QCOMPARE(typesSentSoFar(ann), QList<int>());
    }
};

// Runs the tests under a QCoreApplication, so timers and delayed deletions work without a display.
QTEST_GUILESS_MAIN(TestEngineEventHandler)
#include "tst_engine_event_handler.moc"

/*
 * Builds a small populated engine for permission watcher tests and checks the watchers' decisions
 * against it row by row. The helpers at the top make users, rooms and memberships that the
 * PermissionFixture constructor feeds to the engines, and the setters later change single aspects
 * through the same engines. RowFixture decides for each row whether that world is built anew or
 * kept. For a decision table, addDecisionColumns comes first, then the rows; verifyDecision then
 * fetches the current row by the same column names, builds the watcher and its clone and compares
 * both with the expected decision.
 */
#include "permission_test_fixture.h"

#include "attachments/attachment_engine.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "log_capture.h"
#include "rooms/room_engine.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server_properties/server_property_engine.h"
#include "storage_test_support.h"
#include "text_messages/text_message_engine.h"
#include "users/user_engine.h"

#include <QTest>

namespace permission_test {

using namespace ids;
using P = RoomPermissions;
using G = GlobalPermissions;

namespace {

// Short names for the layer tables below, where a permission that is not listed stays Inherited.
constexpr PermissionState Denied = PermissionState::Denied;
constexpr PermissionState Granted = PermissionState::Granted;

// Rebuilds the whole user, since status and properties go in through the constructor. The
// modification time moves on by one, so an update made from the result is newer than the user it
// was read from.
User withChanges(const User &user, UserStatus status, const UserProperties &properties)
{
    return User(user.userId(), user.userName(), user.passwordHash(), status, user.isAdmin(),
                properties, user.createdUtcMillis(), user.lastModifiedUtcMillis() + 1);
}

// The test user brings its own status and properties; only the status and the personal permissions
// are replaced. Going through withChanges leaves the modification time one above that of testUser.
User fixtureUser(qint64 userId, const char *userName, bool isAdmin, UserStatus status,
                 const GlobalPermissions &personal = GlobalPermissions())
{
    const User user = storage_test::testUser(userId, QString::fromLatin1(userName), isAdmin);
    UserProperties properties = user.properties();
    properties.setPersonalGlobalPermissions(personal);
    return withChanges(user, status, properties);
}

// The properties are taken by value, so the caller's object stays unchanged. The specific
// permissions are set last and replace any that the properties already carry, even when the
// argument is left at its default. The times follow from the id: room 11 gets 3011 and 4011.
Room fixtureRoom(qint64 roomId, RoomType roomType, const char *roomName,
                 const RoomPermissions &specific = RoomPermissions(),
                 RoomProperties properties = RoomProperties())
{
    properties.setSpecificRoomPermissions(specific);
    return Room(roomId, roomType, QString::fromLatin1(roomName), properties, 3000 + roomId,
                4000 + roomId);
}

// With the defaults this is a plain membership: no moderator and no personal state.
UserToRoomRelation membership(qint64 userId, qint64 roomId, bool isModerator = false,
                              const RoomPermissions &personal = RoomPermissions())
{
    UserToRoomRelationProperties properties;
    properties.setIsModerator(isModerator);
    properties.setPersonalRoomPermissions(personal);
    return UserToRoomRelation(userId, roomId, properties);
}

} // namespace

// Fills the database in the order of reference: users before the rooms that list them as members,
// rooms before their messages, messages before their attachments. A new entry belongs after
// everything whose id it uses.
PermissionFixture::PermissionFixture()
{
    Engine *engine = m_test.engine();
    ServerPropertyEngine *serverProperties = engine->serverPropertyEngine();
    // The basic layers are the server-wide ones. The rooms and users below partly contradict them:
    // nudges are Denied here for public rooms but Granted by Lobby, so a decision shows which
    // layer took effect.
    serverProperties->setBasicGlobalPermissions(layer<G>({{G::CanCreatePublicRoom, Denied}}));
    serverProperties->setBasicPublicRoomPermissions(layer<P>({{P::CanSendNudge, Denied}}));
    serverProperties->setBasicPrivateRoomPermissions(layer<P>({{P::CanShareScreen, Denied}}));

    UserEngine *users = engine->userEngine();
    users->createUser(fixtureUser(Admin, "admin", true, UserStatus::Active));
    users->createUser(fixtureUser(SuspendedAdmin, "suspended.admin", true, UserStatus::Suspended));
    users->createUser(fixtureUser(Moderator, "moderator", false, UserStatus::Active,
                                  layer<G>({{G::CanCreatePublicRoom, Granted}})));
    users->createUser(fixtureUser(Member, "member", false, UserStatus::Active,
                                  layer<G>({{G::CanCreatePrivateRoom, Denied}})));
    users->createUser(fixtureUser(Outsider, "outsider", false, UserStatus::Active));
    users->createUser(
        fixtureUser(Guest, "guest", false, UserStatus::Active,
                    layer<G>({{G::CanChangePassword, Denied},
                              {G::CanSeeOtherUsersPropertiesPersonalDetails, Denied}})));
    // fixtureUser has no argument for the forced password change, so the flag is added to a copy
    // of the properties and the user is rebuilt before it is created. This second pass through
    // withChanges puts the modification time two above that of testUser.
    User leaver = fixtureUser(Leaver, "leaver", false, UserStatus::DeletionInProgress,
                              layer<G>({{G::CanChangePassword, Denied}}));
    UserProperties leaverProperties = leaver.properties();
    leaverProperties.setIsUserForcedToChangeItsPassword(true);
    users->createUser(withChanges(leaver, leaver.status(), leaverProperties));

    RoomEngine *rooms = engine->roomEngine();
    RoomProperties noSelfRemoval;
    noSelfRemoval.setCanUserSelfRemoveFromThisRoom(false);
    RoomProperties selfAddition;
    selfAddition.setCanUserSelfAddToThisRoom(true);
    // Screen sharing is Denied by the room itself, Granted by Member's own layer, Denied again by
    // Moderator's and left Inherited by Guest's, so this one permission covers an opposing, an
    // agreeing and a silent personal layer.
    rooms->createRoom(
        fixtureRoom(Lobby, RoomType::Public, "lobby",
                    layer<P>({{P::CanShareScreen, Denied}, {P::CanSendNudge, Granted}}),
                    noSelfRemoval),
        UserToRoomRelationSet(
            {membership(Admin, Lobby),
             membership(SuspendedAdmin, Lobby, false, layer<P>({{P::CanIntercomTalk, Denied}})),
             membership(Moderator, Lobby, true, layer<P>({{P::CanShareScreen, Denied}})),
             membership(Member, Lobby, false,
                        layer<P>({{P::CanShareScreen, Granted},
                                  {P::CanSendNudge, Granted},
                                  {P::CanIntercomStreamVideo, Denied}})),
             membership(Guest, Lobby, false,
                        layer<P>({{P::CanEditOrDeleteOwnTextMessagesInMainThread, Denied},
                                  {P::CanSendTextMessagesInDiscussion, Denied},
                                  {P::CanChangePropertiesOfUnrelatedIssues, Denied},
                                  {P::CanCreateMeetings, Denied}}))}));
    rooms->createRoom(
        fixtureRoom(Team, RoomType::Public, "team", RoomPermissions(), selfAddition),
        UserToRoomRelationSet({membership(Moderator, Team, true), membership(Member, Team, true)}));
    rooms->createRoom(
        fixtureRoom(AdminChat, RoomType::Private, "admin chat"),
        UserToRoomRelationSet({membership(Admin, AdminChat), membership(Member, AdminChat, true)}));
    // Moderator has no personal state here, which leaves the room's grant of screen sharing alone
    // against the basic denial for private rooms; Member adds a grant of its own.
    rooms->createRoom(
        fixtureRoom(MemberChat, RoomType::Private, "member chat",
                    layer<P>({{P::CanShareScreen, Granted}})),
        UserToRoomRelationSet(
            {membership(Moderator, MemberChat),
             membership(Member, MemberChat, false, layer<P>({{P::CanShareScreen, Granted}}))}));

    TextMessageEngine *textMessages = engine->textMessageEngine();
    textMessages->createTextMessage(storage_test::testTextMessage(MemberNote, Member, Lobby));
    textMessages->createTextMessage(storage_test::testTextMessage(GuestNote, Guest, Lobby));
    // The fourth argument is the parent message, which places this one in the discussion of
    // MemberNote; that message is therefore created first.
    textMessages->createTextMessage(
        storage_test::testTextMessage(GuestReply, Guest, Lobby, MemberNote));
    // The test message serves as a template: its fields are copied into a new message, with only
    // the type and the assignees changed.
    const TextMessage note = storage_test::testTextMessage(LobbyIssue, Moderator, Lobby);
    TextMessageProperties issueProperties = note.properties();
    issueProperties.setIssueAssignees({Member});
    textMessages->createTextMessage(
        TextMessage(note.textMessageId(), note.userId(), note.roomId(), note.parentTextMessageId(),
                    TextMessageType::Issue, note.textMarkupType(), note.text(), issueProperties,
                    note.createdUtcMillis(), note.lastModifiedUtcMillis()));
    textMessages->createTextMessage(storage_test::testTextMessage(ChatNote, Moderator, MemberChat));

    // Each attachment names its message and a room, and the room has to be the one of that
    // message: ChatFile goes with ChatNote into MemberChat, the others into Lobby.
    AttachmentEngine *attachments = engine->attachmentEngine();
    attachments->createAttachment(storage_test::testAttachment(MemberFile, MemberNote, Lobby));
    attachments->createAttachment(storage_test::testAttachment(GuestFile, GuestNote, Lobby));
    attachments->createAttachment(storage_test::testAttachment(ReplyFile, GuestReply, Lobby));
    attachments->createAttachment(storage_test::testAttachment(ChatFile, ChatNote, MemberChat));
    // Takes the events caused by the setup, so that a test which takes events later sees those of
    // its own changes.
    m_test.takeEvents();
}

// Reads the current user back first, so that changes made by earlier setters survive.
void PermissionFixture::setUserStatus(qint64 userId, UserStatus status)
{
    const User user = engine()->userEngine()->userById(userId);
    engine()->userEngine()->updateUser(withChanges(user, status, user.properties()));
}

// Replaces the personal layer as a whole; the user's other properties, such as the forced password
// change, are kept.
void PermissionFixture::setPersonalGlobalPermissions(qint64 userId,
                                                     const GlobalPermissions &permissions)
{
    const User user = engine()->userEngine()->userById(userId);
    UserProperties properties = user.properties();
    properties.setPersonalGlobalPermissions(permissions);
    engine()->userEngine()->updateUser(withChanges(user, user.status(), properties));
}

// Replaces the room's layer and does not merge. Passing Lobby a layer that only grants screen
// sharing also drops its grant of nudges; to keep that, pass the present permissions as the base
// of layer().
void PermissionFixture::setSpecificRoomPermissions(qint64 roomId,
                                                   const RoomPermissions &permissions)
{
    const Room room = engine()->roomEngine()->roomById(roomId);
    RoomProperties properties = room.properties();
    properties.setSpecificRoomPermissions(permissions);
    engine()->roomEngine()->updateRoom(Room(room.roomId(), room.roomType(), room.roomName(),
                                            properties, room.createdUtcMillis(),
                                            room.lastModifiedUtcMillis() + 1));
}

// Starts from the properties of the existing membership, so the moderator flag is kept while the
// personal layer is replaced as a whole.
void PermissionFixture::setPersonalRoomPermissions(qint64 userId, qint64 roomId,
                                                   const RoomPermissions &permissions)
{
    UserToRoomRelationEngine *relations = engine()->userToRoomRelationEngine();
    UserToRoomRelationProperties properties =
        relations->userToRoomRelationByUserIdAndRoomId(userId, roomId).properties();
    properties.setPersonalRoomPermissions(permissions);
    relations->updateUserToRoomRelation(UserToRoomRelation(userId, roomId, properties));
}

// The counterpart of setPersonalRoomPermissions: making Member a moderator of Lobby leaves its
// personal grants and denials there as they were.
void PermissionFixture::setModerator(qint64 userId, qint64 roomId, bool isModerator)
{
    UserToRoomRelationEngine *relations = engine()->userToRoomRelationEngine();
    UserToRoomRelationProperties properties =
        relations->userToRoomRelationByUserIdAndRoomId(userId, roomId).properties();
    properties.setIsModerator(isModerator);
    relations->updateUserToRoomRelation(UserToRoomRelation(userId, roomId, properties));
}

RowFixture::RowFixture(const QList<QByteArray> &readOnlyFunctions)
    : m_readOnlyFunctions(readOnlyFunctions)
{
}

// Qt Test calls a test's init() before each data row, so the function name stays the same from row
// to row and changes with the next function.
void RowFixture::init()
{
    const QByteArray function = QTest::currentTestFunction();
    // Sharing needs a fixture, the same function as before and that function's name in the list. A
    // listed function must not change the engine in its rows, or later rows would start from the
    // changed state.
    if (m_fixture && function == m_function && m_readOnlyFunctions.contains(function))
        return;
    // Destroys the old fixture before the new one is built; the assignment alone would have two
    // engines alive for a moment.
    m_fixture.reset();
    m_fixture = std::make_unique<PermissionFixture>();
    m_function = function;
}

Permission granted()
{
    return Permission(true, QString());
}

Permission denied(const QString &explanation)
{
    return Permission(false, explanation);
}

// Takes the text from the function of the engine's error texts, so expectations follow a change of
// its wording.
QString noMember(qint64 userId, qint64 roomId)
{
    return userToRoomRelationNotFoundErrorText(userId, roomId);
}

// QDebug puts a QString in quotes and also escapes quotes, backslashes and unprintable characters.
// Only the quotes are added here, so the text must contain none of those.
QString logged(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The names and types must match the QFETCH lines in verifyDecision, and the order must match the
// values streamed in addDecisionRow.
void addDecisionColumns()
{
    QTest::addColumn<WatcherFactory>("create");
    QTest::addColumn<bool>("isGranted");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QStringList>("criticalLines");
}

// The expected permission is stored as its two parts, which verifyDecision puts together again.
void addDecisionRow(const char *name, const WatcherFactory &create, const Permission &expected,
                    const QStringList &criticalLines)
{
    QTest::newRow(name) << create << expected.isGranted() << expected.explanation()
                        << criticalLines;
}

// A failed check returns from this function only, so a caller that goes on afterwards still runs
// its next lines.
void verifyDecision(Engine *engine)
{
    QFETCH(WatcherFactory, create);
    QFETCH(bool, isGranted);
    QFETCH(QString, explanation);
    QFETCH(QStringList, criticalLines);
    const Permission expected(isGranted, explanation);

    // The watcher is created without a parent, so the unique pointer is its sole owner.
    std::unique_ptr<PermissionWatcher> watcher;
    {
        // The capture has to exist before the watcher is created, because the decision and its
        // critical lines come from the constructor. The block ends this capture before the one for
        // the clone starts, which keeps the lines of the two apart.
        test_support::LogCapture capture;
        watcher.reset(create(engine, nullptr));
        QCOMPARE(capture.texts(QtCriticalMsg), criticalLines);
    }
    QCOMPARE(watcher->permission().isGranted(), isGranted);
    QCOMPARE(watcher->permission().explanation(), explanation);
    QVERIFY(watcher->parent() == nullptr);

    // Owns the clone and deletes it on return, so the clone must not be put into a smart pointer
    // as well.
    QObject parent;
    test_support::LogCapture capture;
    PermissionWatcher *clone = watcher->clone(&parent);
    // The clone is constructed anew and decides for itself, so the same lines are expected a
    // second time.
    QCOMPARE(capture.texts(QtCriticalMsg), criticalLines);
    QCOMPARE(clone->metaObject()->className(), watcher->metaObject()->className());
    QVERIFY(clone->parent() == &parent);
    QVERIFY(clone->permission() == expected);
}

} // namespace permission_test

/*
 * Drives the room requests of a started server through logged-in clients and checks each reply
 * against what the server returns when the room is read back. The users, rooms and memberships are
 * stored before the start, and most tests go through one shared connection of alice. The tests run
 * in the order of their declaration and leave their changes in the store: one room is renamed,
 * later asked for by a user outside it, and deleted at the end. The case that needs a particular
 * first room id runs a server of its own.
 */
#include "messages/rooms/clone_public_room_request.h"
#include "messages/rooms/clone_public_room_response.h"
#include "messages/rooms/create_private_room_request.h"
#include "messages/rooms/create_private_room_response.h"
#include "messages/rooms/create_public_room_request.h"
#include "messages/rooms/create_public_room_response.h"
#include "messages/rooms/delete_room_request.h"
#include "messages/rooms/delete_room_response.h"
#include "messages/rooms/rename_public_room_request.h"
#include "messages/rooms/rename_public_room_response.h"
#include "messages/rooms/set_room_archived_request.h"
#include "messages/rooms/set_room_archived_response.h"
#include "messages/rooms/set_room_notifications_muted_request.h"
#include "messages/rooms/set_room_notifications_muted_response.h"
#include "messages/rooms/set_room_pinned_request.h"
#include "messages/rooms/set_room_pinned_response.h"
#include "rooms/tests/rooms_by_ids.h"

#include <QtTest>

using namespace client_server_protocol;
using processor_test::ask;
using processor_test::roomById;
using processor_test::roomMembers;
using processor_test::roomsByIds;
using processor_test::ServerTestBed;
using test_support::NativeTestClient;

namespace {

// The ids are fixed here because the users and rooms are written to the store directly, and the
// expected sets below are built from them.
const qint64 alice = 1;
const qint64 bob = 2;
const qint64 carol = 3;
const qint64 dave = 4;
// Rooms stored before the start: alice, bob (moderator) and carol; bob and dave.
const qint64 sharedRoom = 100;
const qint64 bobAndDaveRoom = 101;
// Only alice belongs to it, as moderator. That makes it the room bob must not see in
// roomsByRoomIds, and one that can be deleted without touching the rooms of the other tests.
const qint64 doomedRoom = 102;

// A missing reply counts as a failure here, so the result can go straight into QVERIFY without a
// null check of its own.
template <class Response> bool isNoError(const std::unique_ptr<Response> &response)
{
    return response != nullptr && response->error().errorCode() == ResponseErrorCode::NoError;
}

} // namespace

// Creating, cloning, renaming, reading and deleting rooms through a running server.
class TestRoomHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // All stored data must be in place before start(), and the login needs the running server.
        // In addMember a third argument of true makes the user a moderator: bob in the first two
        // rooms, alice in the last.
        m_bed.addUser(alice, QStringLiteral("alice"), true);
        m_bed.addUser(bob, QStringLiteral("bob"));
        m_bed.addUser(carol, QStringLiteral("carol"));
        m_bed.addUser(dave, QStringLiteral("dave"));
        m_bed.addRoom(sharedRoom);
        m_bed.addMember(alice, sharedRoom);
        m_bed.addMember(bob, sharedRoom, true);
        m_bed.addMember(carol, sharedRoom);
        m_bed.addRoom(bobAndDaveRoom);
        m_bed.addMember(bob, bobAndDaveRoom, true);
        m_bed.addMember(dave, bobAndDaveRoom);
        m_bed.addRoom(doomedRoom);
        m_bed.addMember(alice, doomedRoom, true);
        QVERIFY(m_bed.start());
        m_alice = m_bed.login(QStringLiteral("alice"));
        QVERIFY(m_alice);
    }

    // Created once; refused while the requester is an active member; given back with reset
    // flags after he archived it.
    void privateRoom()
    {
        // The three requests for the same pair of users meet three states: no room yet, a room
        // where alice is active, and a room she has archived. They must run in this order, since
        // each relies on what the one before left behind.
        NativeTestClient &client = *m_alice;
        const auto first = ask<CreatePrivateRoomResponse>(
            client, CreatePrivateRoomRequest(client.nextRequestId(), carol));
        QVERIFY(first);
        QCOMPARE(first->error().errorCode(), ResponseErrorCode::NoError);
        const qint64 roomId = first->createdRoomId();
        QVERIFY(roomId > 0);
        const auto rooms = roomsByIds(client, {roomId});
        QVERIFY(rooms);
        QCOMPARE(rooms->rooms().size(), 1);
        QCOMPARE(rooms->rooms().roomById(roomId).roomType(), RoomType::Private);
        // The request names carol alone; the requester is added as the second member.
        QCOMPARE(rooms->userToRoomRelations().userIds(), FlatSet<qint64>({alice, carol}));

        const auto second = ask<CreatePrivateRoomResponse>(
            client, CreatePrivateRoomRequest(client.nextRequestId(), carol));
        QVERIFY(second);
        // The refusal comes with id -1, not with the id of the room that already exists.
        QCOMPARE(second->error().errorCode(), ResponseErrorCode::CommonError);
        QCOMPARE(second->error().errorText(), "UserToRoomRelationState::Abandoned expected");
        QCOMPARE(second->createdRoomId(), -1);

        // Pinned and muted are set as well as archived, so that the later comparison with default
        // flags shows that all three were cleared and not just the archived one.
        QVERIFY(isNoError(ask<SetRoomPinnedResponse>(
            client, SetRoomPinnedRequest(client.nextRequestId(), roomId, true))));
        QVERIFY(isNoError(ask<SetRoomNotificationsMutedResponse>(
            client, SetRoomNotificationsMutedRequest(client.nextRequestId(), roomId, true))));
        QVERIFY(isNoError(ask<SetRoomArchivedResponse>(
            client, SetRoomArchivedRequest(client.nextRequestId(), roomId, true))));
        const UserToRoomRelationProperties archived =
            roomMembers(client, roomId).relation(alice, roomId).properties();
        QVERIFY(archived.isArchived() && archived.isPinned() && archived.isNotificationsMuted());

        const auto third = ask<CreatePrivateRoomResponse>(
            client, CreatePrivateRoomRequest(client.nextRequestId(), carol));
        QVERIFY(third);
        QCOMPARE(third->error().errorCode(), ResponseErrorCode::NoError);
        // The same id as the first time: the archived room is given back and no second room is
        // made for the pair.
        QCOMPARE(third->createdRoomId(), roomId);
        const UserToRoomRelation reset = roomMembers(client, roomId).relation(alice, roomId);
        // Checked before the flags, so that a missing membership is not taken for one with default
        // flags.
        QVERIFY(!reset.isNull());
        QCOMPARE(reset.properties(), UserToRoomRelationProperties());
    }

    // A room that the engine does not create is an error, not room id 0.
    void privateRoomWithUnknownUser()
    {
        NativeTestClient &client = *m_alice;
        // No user 999 is stored; the known ones are 1 to 4.
        const auto response = ask<CreatePrivateRoomResponse>(
            client, CreatePrivateRoomRequest(client.nextRequestId(), 999));
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::CommonError);
        QCOMPARE(response->error().errorText(), "Cannot create room in database.");
        QCOMPARE(response->createdRoomId(), -1);
    }

    void publicRoom_data()
    {
        // A null or empty errorText marks a row that must succeed. Only a name of length zero is
        // refused: a single blank is accepted and stored as it is, without trimming.
        QTest::addColumn<QString>("roomName");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("name") << "Design" << QString();
        QTest::newRow("one blank") << " " << QString();
        QTest::newRow("empty") << ""
                               << "Room name is empty.";
    }

    // The creator is the only member, a moderator; the room has default settings.
    void publicRoom()
    {
        QFETCH(QString, roomName);
        QFETCH(QString, errorText);
        NativeTestClient &client = *m_alice;
        const auto response = ask<CreatePublicRoomResponse>(
            client, CreatePublicRoomRequest(client.nextRequestId(), roomName));
        QVERIFY(response);
        QCOMPARE(response->error().errorText(), errorText);
        // A refused row ends here, as there is no room to read back.
        if (!errorText.isEmpty()) {
            QCOMPARE(response->error().errorCode(), ResponseErrorCode::CommonError);
            QCOMPARE(response->createdRoomId(), -1);
            return;
        }
        const qint64 roomId = response->createdRoomId();
        const auto rooms = roomsByIds(client, {roomId});
        QVERIFY(rooms);
        const Room room = rooms->rooms().roomById(roomId);
        QCOMPARE(room.roomName(), roomName);
        QCOMPARE(room.roomType(), RoomType::Public);
        QCOMPARE(room.properties(), RoomProperties());
        // One relation in total, so nobody but alice was added; the comparison of her whole
        // property set then shows that moderator is the only flag that differs from the defaults.
        QCOMPARE(rooms->userToRoomRelations().size(), 1);
        UserToRoomRelationProperties moderator;
        moderator.setIsModerator(true);
        QCOMPARE(rooms->userToRoomRelations().relation(alice, roomId).properties(), moderator);
    }

    void renameToEmptyName()
    {
        // Renaming accepts the empty name that creating a room refuses. The room is still there
        // afterwards, with an empty name, and remains usable by its id.
        NativeTestClient &client = *m_alice;
        const auto response = ask<RenamePublicRoomResponse>(
            client, RenamePublicRoomRequest(client.nextRequestId(), doomedRoom, QString()));
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        const auto rooms = roomsByIds(client, {doomedRoom});
        QVERIFY(rooms);
        QCOMPARE(rooms->rooms().size(), 1);
        QCOMPARE(rooms->rooms().roomById(doomedRoom).roomName(), QString());
    }

    // The memberships are copied with the requester made a moderator; the settings are not.
    void clone()
    {
        // In the source room alice is an ordinary member and bob the moderator. In the copy alice
        // becomes a moderator, bob stays one and carol stays an ordinary member, so the copy has
        // two moderators where the source has one.
        NativeTestClient &client = *m_alice;
        const auto response = ask<ClonePublicRoomResponse>(
            client, ClonePublicRoomRequest(client.nextRequestId(), sharedRoom, "Copy"));
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        const qint64 roomId = response->createdRoomId();
        // The copy must have an id of its own; the source room is still needed by roomsByRoomIds.
        QVERIFY(roomId > 0 && roomId != sharedRoom);
        const auto rooms = roomsByIds(client, {roomId});
        QVERIFY(rooms);
        const Room room = rooms->rooms().roomById(roomId);
        QCOMPARE(room.roomName(), "Copy");
        QCOMPARE(room.roomType(), RoomType::Public);
        QCOMPARE(room.properties(), RoomProperties());
        const UserToRoomRelationSet relations = rooms->userToRoomRelations();
        QCOMPARE(relations.userIds(), FlatSet<qint64>({alice, bob, carol}));
        QVERIFY(relations.relation(alice, roomId).properties().isModerator());
        QVERIFY(relations.relation(bob, roomId).properties().isModerator());
        QVERIFY(!relations.relation(carol, roomId).properties().isModerator());
    }

    // The first id the server gives a room is that of a stored room, which the store keeps: an
    // error, not the stored room's id.
    void cloneUnderTakenId()
    {
        // A separate server is needed because its store must hold room 1 before any id has been
        // given out. In the shared one the first id is free, the stored rooms being 100 to 102.
        ServerTestBed bed;
        bed.addUser(alice, QStringLiteral("alice"), true);
        bed.addRoom(1);
        bed.addMember(alice, 1, true);
        QVERIFY(bed.start());
        auto client = bed.login(QStringLiteral("alice"));
        QVERIFY(client);
        const auto response = ask<ClonePublicRoomResponse>(
            *client, ClonePublicRoomRequest(client->nextRequestId(), 1, "Copy"));
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::CommonError);
        QCOMPARE(response->error().errorText(), "Cannot create room in database.");
        QCOMPARE(response->createdRoomId(), -1);
        // The stored room still has the name it got in the setup, so the failed clone did not
        // overwrite it with "Copy".
        QCOMPARE(roomById(*client, 1).roomName(), "room1");
    }

    // Only rooms of the requester, each with all its members.
    void roomsByRoomIds()
    {
        auto bobClient = m_bed.login(QStringLiteral("bob"));
        QVERIFY(bobClient);
        // Three kinds of id in one request: a room of bob's, a stored room he is not in and an id
        // without a room. The last two are left out of the answer without an error.
        const auto response = roomsByIds(*bobClient, {sharedRoom, doomedRoom, 555});
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        QCOMPARE(response->rooms().roomIds(), FlatSet<qint64>({sharedRoom}));
        QCOMPARE(response->userToRoomRelations().userIds(), FlatSet<qint64>({alice, bob, carol}));
        QCOMPARE(response->userToRoomRelations().roomIds(), FlatSet<qint64>({sharedRoom}));
        const auto both = roomsByIds(*bobClient, {sharedRoom, bobAndDaveRoom});
        QVERIFY(both);
        QCOMPARE(both->rooms().roomIds(), FlatSet<qint64>({sharedRoom, bobAndDaveRoom}));
        // Three members of the shared room and two of the other make 5 relations; bob is counted
        // once for each room.
        QCOMPARE(both->userToRoomRelations().size(), 5);
    }

    // Gone before the log line names it and the requester.
    void deleteRoom()
    {
        // Stands last because the rename test needs this room to exist.
        NativeTestClient &client = *m_alice;
        const auto response =
            ask<DeleteRoomResponse>(client, DeleteRoomRequest(client.nextRequestId(), doomedRoom));
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        // The log line comes through the output of the server process and not through the client's
        // connection, so it has to be waited for even though the reply is already here.
        QVERIFY(m_bed.process().waitForOutput(
            QStringLiteral("Room Deleted, room ID: '%1', user 'alice'").arg(doomedRoom)));
        // Reading a deleted room gives a reply with empty sets, and the memberships are gone
        // together with the room.
        const auto rooms = roomsByIds(client, {doomedRoom});
        QVERIFY(rooms);
        QVERIFY(rooms->rooms().isEmpty());
        QVERIFY(rooms->userToRoomRelations().isEmpty());
    }

private:
    // Declared before the client, so that the client is destroyed first, while the server it is
    // connected to still exists.
    ServerTestBed m_bed;
    std::unique_ptr<NativeTestClient> m_alice;
};

QTEST_GUILESS_MAIN(TestRoomHandlers)
#include "tst_room_handlers.moc"

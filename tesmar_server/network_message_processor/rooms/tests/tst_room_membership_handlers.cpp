/*
 * Checks requests that change who is in a room, the flags of a membership and the settings of a
 * room, by sending them from two logged-in clients and reading the room back. All tests share one
 * server and its store and run in the order of their declaration, so later ones build on earlier
 * ones. The test that adds dave must come before the one that removes him from a room, and carol
 * may already be a moderator when her own flags are tested.
 */
#include "messages/rooms/add_user_to_public_room_request.h"
#include "messages/rooms/add_user_to_public_room_response.h"
#include "messages/rooms/add_user_to_public_rooms_request.h"
#include "messages/rooms/add_user_to_public_rooms_response.h"
#include "messages/rooms/remove_user_from_public_room_request.h"
#include "messages/rooms/remove_user_from_public_room_response.h"
#include "messages/rooms/set_auto_add_new_users_to_room_request.h"
#include "messages/rooms/set_auto_add_new_users_to_room_response.h"
#include "messages/rooms/set_can_users_self_add_to_room_request.h"
#include "messages/rooms/set_can_users_self_add_to_room_response.h"
#include "messages/rooms/set_can_users_self_remove_from_room_request.h"
#include "messages/rooms/set_can_users_self_remove_from_room_response.h"
#include "messages/rooms/set_public_room_moderator_request.h"
#include "messages/rooms/set_public_room_moderator_response.h"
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
using processor_test::errorText;
using processor_test::roomById;
using processor_test::roomMembers;
using processor_test::roomsByIds;
using processor_test::ServerTestBed;
using test_support::NativeTestClient;

namespace {

const qint64 bob = 1;
const qint64 carol = 2;
const qint64 dave = 3;
// bob (moderator) and carol.
const qint64 teamRoom = 200;
// bob (moderator) only.
const qint64 quietRoom = 201;
// Starts with bob as its only member, a moderator. No test before roomSettings changes its
// settings, so that one finds them as they were stored.
const qint64 otherRoom = 202;

} // namespace

// Adding and removing members, membership flags and room membership settings through a running
// server.
class TestRoomMembershipHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bed.addUser(bob, QStringLiteral("bob"));
        m_bed.addUser(carol, QStringLiteral("carol"));
        m_bed.addUser(dave, QStringLiteral("dave"));
        // Bob moderates all three rooms, which lets his one connection serve the adding, removing
        // and settings tests. Carol joins the team room only, as an ordinary member.
        for (qint64 roomId : {teamRoom, quietRoom, otherRoom}) {
            m_bed.addRoom(roomId);
            m_bed.addMember(bob, roomId, true);
        }
        m_bed.addMember(carol, teamRoom);
        QVERIFY(m_bed.start());
        m_bob = m_bed.login(QStringLiteral("bob"));
        m_carol = m_bed.login(QStringLiteral("carol"));
        QVERIFY(m_bob && m_carol);
    }

    // By a moderator of the rooms.
    void addUser()
    {
        NativeTestClient &client = *m_bob;
        const auto one = ask<AddUserToPublicRoomResponse>(
            client, AddUserToPublicRoomRequest(client.nextRequestId(), dave, teamRoom));
        QCOMPARE(errorText(one), QString());
        const UserToRoomRelation added = roomMembers(*m_bob, teamRoom).relation(dave, teamRoom);
        // A null relation would mean that dave was not added; only then do the default properties
        // say that he came in as an ordinary member.
        QVERIFY(!added.isNull());
        QCOMPARE(added.properties(), UserToRoomRelationProperties());

        const auto many = ask<AddUserToPublicRoomsResponse>(
            client, AddUserToPublicRoomsRequest(client.nextRequestId(), dave,
                                                FlatSet<qint64>({otherRoom, quietRoom})));
        QCOMPARE(errorText(many), QString());
        // The request names 202 before 201, while the reply lists 201 first: the ids come back in
        // ascending order, not in the order they were written.
        QCOMPARE(many->userAddedToRoomIds(), QList<qint64>({quietRoom, otherRoom}));
        const auto both = roomsByIds(*m_bob, {quietRoom, otherRoom});
        QVERIFY(both);
        QCOMPARE(both->userToRoomRelations().userIds(), FlatSet<qint64>({bob, dave}));
        // Two rooms with bob and dave in each make 4 relations, so neither room was skipped.
        QCOMPARE(both->userToRoomRelations().size(), 4);
    }

    // The last moderator stays; an ordinary member can be removed by a moderator.
    void removeUser()
    {
        NativeTestClient &client = *m_bob;
        // At this point dave is in the room too, from addUser. The refusal is therefore about bob
        // being the last moderator, not about him being the last member.
        QCOMPARE(
            errorText(ask<RemoveUserFromPublicRoomResponse>(
                client, RemoveUserFromPublicRoomRequest(client.nextRequestId(), bob, quietRoom))),
            "Permission denied: Removing last Moderator from Public Room is forbidden.");
        // The refusal must leave the store as it was, so the membership is read again after the
        // error.
        QVERIFY(!roomMembers(client, quietRoom).relation(bob, quietRoom).isNull());

        QCOMPARE(
            errorText(ask<RemoveUserFromPublicRoomResponse>(
                client, RemoveUserFromPublicRoomRequest(client.nextRequestId(), dave, quietRoom))),
            QString());
        // With dave gone the room is back to bob alone.
        QCOMPARE(roomMembers(client, quietRoom).userIds(), FlatSet<qint64>({bob}));
    }

    void moderator()
    {
        // The flag is given to carol in addition to bob, who keeps his: a room can have several
        // moderators, and naming one does not replace another.
        NativeTestClient &client = *m_bob;
        QCOMPARE(errorText(ask<SetPublicRoomModeratorResponse>(
                     client,
                     SetPublicRoomModeratorRequest(client.nextRequestId(), teamRoom, carol, true))),
                 QString());
        const UserToRoomRelationSet relations = roomMembers(client, teamRoom);
        QVERIFY(relations.relation(carol, teamRoom).properties().isModerator());
        QVERIFY(relations.relation(bob, teamRoom).properties().isModerator());
        QVERIFY(!relations.relation(dave, teamRoom).properties().isModerator());
    }

    // Each flag of the requester's own membership, set and cleared; the others stay.
    void ownFlags()
    {
        NativeTestClient &client = *m_carol;
        // Each call asks the server again, so the comparisons below see the stored state and not a
        // copy read earlier.
        const auto flags = [&] { return roomMembers(client, teamRoom).relation(carol, teamRoom); };
        // Taken as the starting point in place of default properties, because the moderator test
        // may have left carol with the moderator flag, which these requests must not clear.
        const UserToRoomRelationProperties before = flags().properties();
        QCOMPARE(errorText(ask<SetRoomPinnedResponse>(
                     client, SetRoomPinnedRequest(client.nextRequestId(), teamRoom, true))),
                 QString());
        // Pinning a pinned room is no error and does not switch the flag back; the comparison
        // below still expects it to be pinned.
        QCOMPARE(errorText(ask<SetRoomPinnedResponse>(
                     client, SetRoomPinnedRequest(client.nextRequestId(), teamRoom, true))),
                 QString());
        QCOMPARE(
            errorText(ask<SetRoomNotificationsMutedResponse>(
                client, SetRoomNotificationsMutedRequest(client.nextRequestId(), teamRoom, true))),
            QString());
        UserToRoomRelationProperties expected = before;
        expected.setIsPinned(true);
        expected.setIsNotificationsMuted(true);
        QCOMPARE(flags().properties(), expected);

        QCOMPARE(errorText(ask<SetRoomArchivedResponse>(
                     client, SetRoomArchivedRequest(client.nextRequestId(), teamRoom, true))),
                 QString());
        // Unpinning after archiving shows that the two flags do not disturb each other: archived
        // stays set, pinned is cleared, and muted is kept from the first half.
        QCOMPARE(errorText(ask<SetRoomPinnedResponse>(
                     client, SetRoomPinnedRequest(client.nextRequestId(), teamRoom, false))),
                 QString());
        expected.setIsArchived(true);
        expected.setIsPinned(false);
        QCOMPARE(flags().properties(), expected);
        // Only the requester's membership changed.
        QCOMPARE(roomMembers(client, teamRoom).relation(bob, teamRoom).properties().isPinned(),
                 false);
    }

    // A changed setting is stored with a new last-modified time; the same value again is
    // answered without a store.
    void roomSettings()
    {
        NativeTestClient &client = *m_bob;
        const Room before = roomById(client, otherRoom);
        QVERIFY(!before.isNull());
        // The setting has to start as false. Otherwise the first request would be the unchanged
        // case, and the check for a newer time would fail.
        QVERIFY(!before.properties().canUserSelfAddToThisRoom());
        QCOMPARE(
            errorText(ask<SetCanUsersSelfAddToRoomResponse>(
                client, SetCanUsersSelfAddToRoomRequest(client.nextRequestId(), otherRoom, true))),
            QString());
        const Room changed = roomById(client, otherRoom);
        QVERIFY(changed.properties().canUserSelfAddToThisRoom());
        QVERIFY(changed.lastModifiedUtcMillis() > before.lastModifiedUtcMillis());
        QCOMPARE(
            errorText(ask<SetCanUsersSelfAddToRoomResponse>(
                client, SetCanUsersSelfAddToRoomRequest(client.nextRequestId(), otherRoom, true))),
            QString());
        // The equal time is how a client can tell that the repeated request stored nothing, as its
        // reply is the same as for a real change.
        QCOMPARE(roomById(client, otherRoom).lastModifiedUtcMillis(),
                 changed.lastModifiedUtcMillis());

        QCOMPARE(errorText(ask<SetCanUsersSelfRemoveFromRoomResponse>(
                     client, SetCanUsersSelfRemoveFromRoomRequest(client.nextRequestId(), otherRoom,
                                                                  false))),
                 QString());
        QCOMPARE(
            errorText(ask<SetAutoAddNewUsersToRoomResponse>(
                client, SetAutoAddNewUsersToRoomRequest(client.nextRequestId(), otherRoom, true))),
            QString());
        // Comparing the whole property set after three separate requests shows that each one
        // changed its own setting and kept those set before it.
        RoomProperties expected;
        expected.setCanUserSelfAddToThisRoom(true);
        expected.setCanUserSelfRemoveFromThisRoom(false);
        expected.setAutoAddNewUsersToThisRoom(true);
        QCOMPARE(roomById(client, otherRoom).properties(), expected);
        // Storing the settings must not touch the name the room got in the setup.
        QCOMPARE(roomById(client, otherRoom).roomName(), QStringLiteral("room%1").arg(otherRoom));
    }

private:
    ServerTestBed m_bed;
    // Both are declared after the server bed and so are destroyed before it.
    std::unique_ptr<NativeTestClient> m_bob;
    std::unique_ptr<NativeTestClient> m_carol;
};

QTEST_GUILESS_MAIN(TestRoomMembershipHandlers)
#include "tst_room_membership_handlers.moc"

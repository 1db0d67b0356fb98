#include "messages/permissions/basic_global_permissions_request.h"
#include "messages/permissions/basic_global_permissions_response.h"
#include "messages/permissions/basic_private_room_permissions_request.h"
#include "messages/permissions/basic_private_room_permissions_response.h"
#include "messages/permissions/basic_public_room_permissions_request.h"
#include "messages/permissions/basic_public_room_permissions_response.h"
#include "messages/permissions/set_basic_global_permissions_request.h"
#include "messages/permissions/set_basic_global_permissions_response.h"
#include "messages/permissions/set_basic_private_room_permissions_request.h"
#include "messages/permissions/set_basic_private_room_permissions_response.h"
#include "messages/permissions/set_basic_public_room_permissions_request.h"
#include "messages/permissions/set_basic_public_room_permissions_response.h"
#include "messages/permissions/set_personal_global_permissions_request.h"
#include "messages/permissions/set_personal_global_permissions_response.h"
#include "messages/permissions/set_personal_room_permissions_request.h"
#include "messages/permissions/set_personal_room_permissions_response.h"
#include "messages/permissions/set_specific_room_permissions_request.h"
#include "messages/permissions/set_specific_room_permissions_response.h"
#include "messages/rooms/set_auto_add_new_users_to_room_request.h"
#include "messages/rooms/set_auto_add_new_users_to_room_response.h"
#include "messages/rooms/set_room_notifications_muted_request.h"
#include "messages/rooms/set_room_notifications_muted_response.h"
#include "messages/rooms/set_room_pinned_request.h"
#include "messages/rooms/set_room_pinned_response.h"
#include "messages/server_setting_events/basic_global_permissions_changed_event.h"
#include "messages/server_setting_events/basic_private_room_permissions_changed_event.h"
#include "messages/server_setting_events/basic_public_room_permissions_changed_event.h"
#include "messages/synchronisation/users_by_user_ids_request.h"
#include "messages/synchronisation/users_by_user_ids_response.h"
#include "rooms/tests/rooms_by_ids.h"
#include "tests/server_test_bed.h"

#include <QtTest>

using namespace client_server_protocol;
using processor_test::ask;
using processor_test::errorText;
using processor_test::kPassword;
using processor_test::roomById;
using processor_test::roomMembers;
using processor_test::ServerTestBed;
using processor_test::take;
using test_support::NativeTestClient;

namespace {

const qint64 alice = 1; // administrator
const qint64 bob = 2;   // moderator of teamRoom
const qint64 carol = 3; // member of teamRoom
const qint64 dave = 4;  // in no room
const qint64 teamRoom = 200;

// A set of mixed states, with Inherited among them when asked; no default equals it.
template <class Permissions> Permissions mixedPermissions(bool withInherited = true)
{
    QList<PermissionState> states;
    for (int i = 0; i < 24; ++i)
        states.append(PermissionState(PermissionState::Value((i + 1) % (withInherited ? 3 : 2))));
    return Permissions::fromStates(states);
}

User userById(NativeTestClient &client, qint64 userId)
{
    const auto response = ask<UsersByUserIdsResponse>(
        client, UsersByUserIdsRequest(client.nextRequestId(), {userId}));
    return response ? response->users().userById(userId) : User();
}

} // namespace

// Reading and writing the layers of permissions through a running server.
class TestPermissionSettingsHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bed.addUser(alice, QStringLiteral("alice"), true);
        m_bed.addUser(bob, QStringLiteral("bob"));
        m_bed.addUser(carol, QStringLiteral("carol"));
        m_bed.addUser(dave, QStringLiteral("dave"));
        m_bed.addRoom(teamRoom);
        m_bed.addMember(bob, teamRoom, true);
        m_bed.addMember(carol, teamRoom);
        QVERIFY(m_bed.start());
        m_alice = m_bed.login(QStringLiteral("alice"));
        m_bob = m_bed.login(QStringLiteral("bob"));
        m_carol = m_bed.login(QStringLiteral("carol"));
        QVERIFY(m_alice && m_bob && m_carol);
    }

    // Each default set: read by anyone, changed by an administrator and announced to every
    // session; the same value again is answered without a notice.
    void basicPermissions()
    {
        basicPermissions<BasicGlobalPermissionsRequest, BasicGlobalPermissionsResponse,
                         SetBasicGlobalPermissionsRequest, SetBasicGlobalPermissionsResponse,
                         BasicGlobalPermissionsChangedEvent>(
            &BasicGlobalPermissionsResponse::basicGlobalPermissions,
            &BasicGlobalPermissionsChangedEvent::basicGlobalPermissions);
        basicPermissions<BasicPublicRoomPermissionsRequest, BasicPublicRoomPermissionsResponse,
                         SetBasicPublicRoomPermissionsRequest,
                         SetBasicPublicRoomPermissionsResponse,
                         BasicPublicRoomPermissionsChangedEvent>(
            &BasicPublicRoomPermissionsResponse::basicPublicRoomPermissions,
            &BasicPublicRoomPermissionsChangedEvent::basicPublicRoomPermissions);
        basicPermissions<BasicPrivateRoomPermissionsRequest, BasicPrivateRoomPermissionsResponse,
                         SetBasicPrivateRoomPermissionsRequest,
                         SetBasicPrivateRoomPermissionsResponse,
                         BasicPrivateRoomPermissionsChangedEvent>(
            &BasicPrivateRoomPermissionsResponse::basicPrivateRoomPermissions,
            &BasicPrivateRoomPermissionsChangedEvent::basicPrivateRoomPermissions);
    }

    void notFound_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<qint64>("roomId");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("personal global, unknown user")
            << 0 << qint64(42) << qint64(0) << "User not found by userId=42.";
        QTest::newRow("personal room, not a member")
            << 1 << dave << teamRoom << "UserToRoomRelation not found by userId=4 and roomId=200.";
    }

    // Nothing is stored: dave stays outside the room.
    void notFound()
    {
        QFETCH(int, kind);
        QFETCH(qint64, userId);
        QFETCH(qint64, roomId);
        QFETCH(QString, errorText);
        NativeTestClient &client = *m_alice;
        const auto permissions = mixedPermissions<RoomPermissions>();
        QString answered;
        if (kind == 0) {
            answered = processor_test::errorText(ask<SetPersonalGlobalPermissionsResponse>(
                client,
                SetPersonalGlobalPermissionsRequest(client.nextRequestId(), userId,
                                                    mixedPermissions<GlobalPermissions>())));
        } else {
            answered = processor_test::errorText(ask<SetPersonalRoomPermissionsResponse>(
                *m_bob, SetPersonalRoomPermissionsRequest(m_bob->nextRequestId(), userId, roomId,
                                                          permissions)));
        }
        QCOMPARE(answered, errorText);
        QVERIFY(roomMembers(*m_bob, teamRoom).relation(dave, teamRoom).isNull());
    }

    // The new permissions and a new last-modified time; name, password, status and role stay.
    void personalGlobalPermissions()
    {
        NativeTestClient &client = *m_alice;
        const User before = userById(client, carol);
        QVERIFY(!before.isNull());
        const auto permissions = mixedPermissions<GlobalPermissions>();
        QCOMPARE(errorText(ask<SetPersonalGlobalPermissionsResponse>(
                     client, SetPersonalGlobalPermissionsRequest(client.nextRequestId(), carol,
                                                                 permissions))),
                 QString());
        const User after = userById(client, carol);
        QCOMPARE(after.properties().personalGlobalPermissions(), permissions);
        UserProperties expected = before.properties();
        expected.setPersonalGlobalPermissions(permissions);
        QCOMPARE(after.properties(), expected);
        QCOMPARE(after.userName(), before.userName());
        QCOMPARE(after.status(), before.status());
        QCOMPARE(after.isAdmin(), before.isAdmin());
        QCOMPARE(after.createdUtcMillis(), before.createdUtcMillis());
        QVERIFY(after.lastModifiedUtcMillis() > before.lastModifiedUtcMillis());
        auto login = m_bed.login(QStringLiteral("carol"));
        QVERIFY(login);
    }

    // By a moderator: the room's name and membership settings stay.
    void specificRoomPermissions()
    {
        NativeTestClient &client = *m_bob;
        QCOMPARE(
            errorText(ask<SetAutoAddNewUsersToRoomResponse>(
                client, SetAutoAddNewUsersToRoomRequest(client.nextRequestId(), teamRoom, true))),
            QString());
        const Room before = roomById(client, teamRoom);
        const auto permissions = mixedPermissions<RoomPermissions>();
        QCOMPARE(errorText(ask<SetSpecificRoomPermissionsResponse>(
                     client, SetSpecificRoomPermissionsRequest(client.nextRequestId(), teamRoom,
                                                               permissions))),
                 QString());
        const Room after = roomById(client, teamRoom);
        RoomProperties expected = before.properties();
        expected.setSpecificRoomPermissions(permissions);
        QVERIFY(expected.autoAddNewUsersToThisRoom());
        QCOMPARE(after.properties(), expected);
        QCOMPARE(after.roomName(), before.roomName());
        QCOMPARE(after.roomType(), RoomType::Public);
        QVERIFY(after.lastModifiedUtcMillis() > before.lastModifiedUtcMillis());
    }

    // A moderator sets a member's permissions; the member's own flags stay.
    void personalRoomPermissions()
    {
        NativeTestClient &member = *m_carol;
        QCOMPARE(errorText(ask<SetRoomPinnedResponse>(
                     member, SetRoomPinnedRequest(member.nextRequestId(), teamRoom, true))),
                 QString());
        QCOMPARE(
            errorText(ask<SetRoomNotificationsMutedResponse>(
                member, SetRoomNotificationsMutedRequest(member.nextRequestId(), teamRoom, true))),
            QString());
        NativeTestClient &client = *m_bob;
        const auto permissions = mixedPermissions<RoomPermissions>();
        QCOMPARE(errorText(ask<SetPersonalRoomPermissionsResponse>(
                     client, SetPersonalRoomPermissionsRequest(client.nextRequestId(), carol,
                                                               teamRoom, permissions))),
                 QString());
        UserToRoomRelationProperties expected;
        expected.setIsPinned(true);
        expected.setIsNotificationsMuted(true);
        expected.setPersonalRoomPermissions(permissions);
        QCOMPARE(roomMembers(client, teamRoom).relation(carol, teamRoom).properties(), expected);
    }

private:
    template <class Request, class Response, class SetRequest, class SetResponse, class Event,
              class Permissions>
    void basicPermissions(const Permissions &(Response::*value)() const,
                          const Permissions &(Event::*announced)() const)
    {
        NativeTestClient &admin = *m_alice;
        NativeTestClient &user = *m_bob;
        const auto before = ask<Response>(user, Request(user.nextRequestId()));
        QVERIFY(before);
        QCOMPARE(before->error().errorCode(), ResponseErrorCode::NoError);
        // Stored sets are read laid over the defaults, so Inherited is not sent.
        const Permissions permissions = mixedPermissions<Permissions>(false);
        QVERIFY(((*before).*value)() != permissions);

        QCOMPARE(errorText(ask<SetResponse>(admin, SetRequest(admin.nextRequestId(), permissions))),
                 QString());
        const auto event = take<Event>(user, Event().type());
        QVERIFY(event);
        QCOMPARE(((*event).*announced)(), permissions);
        const auto after = ask<Response>(user, Request(user.nextRequestId()));
        QVERIFY(after);
        QCOMPARE(((*after).*value)(), permissions);

        // The administrator's own connection gets the notice before the answer.
        QVERIFY(admin.takeMessage(Event().type(), 0));
        QCOMPARE(errorText(ask<SetResponse>(admin, SetRequest(admin.nextRequestId(), permissions))),
                 QString());
        QVERIFY(!admin.takeMessage(Event().type(), 0));
    }

    ServerTestBed m_bed;
    std::unique_ptr<NativeTestClient> m_alice;
    std::unique_ptr<NativeTestClient> m_bob;
    std::unique_ptr<NativeTestClient> m_carol;
};

QTEST_GUILESS_MAIN(TestPermissionSettingsHandlers)
#include "tst_permission_settings_handlers.moc"

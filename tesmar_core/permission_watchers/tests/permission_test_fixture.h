#pragma once

#include "engine_test_support.h"
#include "permission.h"
#include "permission_watcher.h"
#include "permissions/global_permissions.h"
#include "permissions/room_permissions.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class Engine;

namespace permission_test {

// The users and rooms of the fixture database.
namespace ids {
// Active administrator: member of Lobby and AdminChat.
constexpr qint64 Admin = 1;
// Suspended administrator: member of Lobby, where it may not talk over the intercom.
constexpr qint64 SuspendedAdmin = 2;
// Moderates Lobby and Team, is in MemberChat; may create public rooms.
constexpr qint64 Moderator = 3;
// Member of Lobby, moderator of Team, in both private rooms (flagged moderator in AdminChat);
// may not create private rooms.
constexpr qint64 Member = 4;
// In no room.
constexpr qint64 Outsider = 5;
// Member of Lobby, who may not change its password nor see other users' personal details.
constexpr qint64 Guest = 6;
// Being deleted, in no room; must change its password and may not.
constexpr qint64 Leaver = 7;
constexpr qint64 NoUser = 98;

constexpr qint64 Lobby = 11;      // public
constexpr qint64 Team = 12;       // public
constexpr qint64 AdminChat = 13;  // private: Admin and Member
constexpr qint64 MemberChat = 14; // private: Moderator and Member
constexpr qint64 NoRoom = 99;

// Text messages, each with the attachment of the same name.
constexpr qint64 MemberNote = 21; // Member's in Lobby
constexpr qint64 GuestNote = 22;  // Guest's in Lobby
constexpr qint64 GuestReply = 23; // Guest's in the discussion of MemberNote
constexpr qint64 LobbyIssue = 24; // Moderator's issue in Lobby, assigned to Member
constexpr qint64 ChatNote = 25;   // Moderator's in MemberChat
constexpr qint64 NoTextMessage = 29;

constexpr qint64 MemberFile = 31; // of MemberNote
constexpr qint64 GuestFile = 32;  // of GuestNote
constexpr qint64 ReplyFile = 33;  // of GuestReply
constexpr qint64 ChatFile = 34;   // of ChatNote
constexpr qint64 NoAttachment = 39;
} // namespace ids

// A layer with the given states, every other one Inherited (or as in base).
template <typename Set>
Set layer(std::initializer_list<std::pair<typename Set::Permission, PermissionState>> states,
          const Set &base = Set())
{
    QList<PermissionState> list = base.states();
    for (const auto &[permission, state] : states)
        list[permission] = state;
    return Set::fromStates(list);
}

// Every permission Granted but the given ones, Denied.
template <typename Set> Set allGrantedExcept(std::initializer_list<typename Set::Permission> denied)
{
    QList<PermissionState> list = Set::allGranted().states();
    for (typename Set::Permission permission : denied)
        list[permission] = PermissionState::Denied;
    return Set::fromStates(list);
}

// An engine over a temporary database with the users and rooms of ids and these layers:
// - basic: creating public rooms, nudges in public rooms and screen sharing in private rooms
//   Denied;
// - Moderator may create public rooms, Member may not create private rooms;
// - Lobby denies screen sharing and grants nudges; MemberChat grants screen sharing;
// - in Lobby, Member grants itself screen sharing and nudges and denies itself camera
//   streaming, Moderator denies itself screen sharing, SuspendedAdmin intercom talk, Guest
//   editing its own messages in the main thread (so attaching files to them), writing in
//   discussions, changing unrelated issues and creating meetings; in MemberChat, Member grants
//   itself screen sharing;
// - users may join Team by themselves and may not leave Lobby by themselves;
// - the text messages and attachments of ids.
// The events of building it are taken.
class PermissionFixture
{
public:
    PermissionFixture();

    Engine *engine() const { return m_test.engine(); }
    engine_test::TestEngine &test() { return m_test; }

    // Changes through the engine, each with its event.
    void setUserStatus(qint64 userId, UserStatus status);
    void setPersonalGlobalPermissions(qint64 userId, const GlobalPermissions &permissions);
    void setSpecificRoomPermissions(qint64 roomId, const RoomPermissions &permissions);
    void setPersonalRoomPermissions(qint64 userId, qint64 roomId,
                                    const RoomPermissions &permissions);
    void setModerator(qint64 userId, qint64 roomId, bool isModerator);

private:
    engine_test::TestEngine m_test;
};

// The fixture of a test row, from the test's init(): a new one for every row, except that the
// rows of one read-only test function share the fixture built for the first of them.
class RowFixture
{
public:
    explicit RowFixture(const QList<QByteArray> &readOnlyFunctions);

    void init();
    PermissionFixture *operator->() const { return m_fixture.get(); }

private:
    const QList<QByteArray> m_readOnlyFunctions;
    QByteArray m_function;
    std::unique_ptr<PermissionFixture> m_fixture;
};

// Builds a watcher under a parent.
using WatcherFactory = std::function<PermissionWatcher *(Engine *engine, QObject *parent)>;

// The watcher class with its own arguments and the requester, in constructor order.
template <typename Watcher, typename... Args> WatcherFactory watcher(Args... args)
{
    return [=](Engine *engine, QObject *parent) -> PermissionWatcher * {
        return new Watcher(args..., engine, parent);
    };
}

Permission granted();
Permission denied(const QString &explanation = QString());
// The denial text of a missing membership.
QString noMember(qint64 userId, qint64 roomId);
// A text as a critical line prints it through the stream.
QString logged(const QString &text);

// A decision table: the watcher, the decision expected of it over the fixture, and the
// critical lines it logs while deciding.
void addDecisionColumns();
void addDecisionRow(const char *name, const WatcherFactory &create, const Permission &expected,
                    const QStringList &criticalLines = {});
// The current row's watcher built without a parent, and its clone under a parent, decide as
// expected and log the expected lines.
void verifyDecision(Engine *engine);

} // namespace permission_test

Q_DECLARE_METATYPE(permission_test::WatcherFactory)

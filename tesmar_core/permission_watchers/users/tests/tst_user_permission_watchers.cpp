#include "engine.h"
#include "engine_error_texts.h"
#include "permission_test_fixture.h"
#include "server_properties/server_property_engine.h"
#include "storage_test_support.h"
#include "users/can_renew_web_api_access_token_permission_watcher.h"
#include "users/can_see_other_users_properties_personal_details_permission_watcher.h"
#include "users/search_user_permission_watcher.h"
#include "users/set_user_admin_role_permission_watcher.h"
#include "users/set_user_password_permission_watcher.h"
#include "users/set_user_status_permission_watcher.h"
#include "users/update_user_profile_permission_watcher.h"

#include <QSignalSpy>
#include <QTest>

using namespace permission_test;
using namespace permission_test::ids;

class TestUserPermissionWatchers : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture.init(); }

    void decisions_data()
    {
        addDecisionColumns();

        using Status = SetUserStatusPermissionWatcher;
        const QList<UserStatus> all = UserStatus::allValues();
        constexpr UserStatus::Value Active = UserStatus::Active;
        constexpr UserStatus::Value Suspended = UserStatus::Suspended;
        constexpr UserStatus::Value Deletion = UserStatus::DeletionInProgress;
        const auto transition = [](const char *user, const char *from, const char *to) {
            return denied(QStringLiteral("Wrong user status transition for user %1: from %2 to %3")
                              .arg(QLatin1String(user), QLatin1String(from), QLatin1String(to)));
        };
        addDecisionRow("status: user", watcher<Status>(Member, all, Suspended, Moderator),
                       denied());
        addDecisionRow("status: user, unknown target",
                       watcher<Status>(NoUser, all, Suspended, Moderator), denied());
        addDecisionRow("status: suspended admin",
                       watcher<Status>(Member, all, Suspended, SuspendedAdmin), denied());
        addDecisionRow("status: admin himself", watcher<Status>(Admin, all, Suspended, Admin),
                       denied(QStringLiteral("You can't set user status for yourself.")));
        addDecisionRow("status: unknown target", watcher<Status>(NoUser, all, Suspended, Admin),
                       denied(userNotFoundErrorText(NoUser)));
        addDecisionRow("status: current one not accepted",
                       watcher<Status>(SuspendedAdmin, QList<UserStatus>{Active}, Active, Admin),
                       denied(QStringLiteral("Wrong current UserStatus: Suspended")));
        addDecisionRow("status: active to suspended",
                       watcher<Status>(Member, all, Suspended, Admin), granted());
        addDecisionRow("status: active to deletion", watcher<Status>(Member, all, Deletion, Admin),
                       granted());
        addDecisionRow("status: active to active", watcher<Status>(Member, all, Active, Admin),
                       transition("member", "Active", "Active"));
        addDecisionRow("status: suspended to active",
                       watcher<Status>(SuspendedAdmin, all, Active, Admin), granted());
        addDecisionRow("status: suspended to deletion",
                       watcher<Status>(SuspendedAdmin, all, Deletion, Admin), granted());
        addDecisionRow("status: suspended to suspended",
                       watcher<Status>(SuspendedAdmin, all, Suspended, Admin),
                       transition("suspended.admin", "Suspended", "Suspended"));
        addDecisionRow("status: deletion to suspended",
                       watcher<Status>(Leaver, all, Suspended, Admin), granted());
        addDecisionRow("status: deletion to active", watcher<Status>(Leaver, all, Active, Admin),
                       transition("leaver", "DeletionInProgress", "Active"));
        addDecisionRow("status: deletion to deletion",
                       watcher<Status>(Leaver, all, Deletion, Admin),
                       transition("leaver", "DeletionInProgress", "DeletionInProgress"));

        using AdminRole = SetUserAdminRolePermissionWatcher;
        addDecisionRow("admin role: user", watcher<AdminRole>(Member, Moderator, true), denied());
        addDecisionRow("admin role: suspended admin",
                       watcher<AdminRole>(Member, SuspendedAdmin, true), denied());
        addDecisionRow(
            "admin role: admin himself", watcher<AdminRole>(Admin, Admin, false),
            denied(QStringLiteral("You can't enable or disable the admin role for yourself.")));
        addDecisionRow("admin role: unknown target", watcher<AdminRole>(NoUser, Admin, true),
                       denied(userNotFoundErrorText(NoUser)));
        addDecisionRow("admin role: admin already", watcher<AdminRole>(SuspendedAdmin, Admin, true),
                       denied(QStringLiteral("The user already is  admin")));
        addDecisionRow("admin role: no admin already", watcher<AdminRole>(Member, Admin, false),
                       denied(QStringLiteral("The user already is not admin")));
        addDecisionRow("admin role: given", watcher<AdminRole>(Member, Admin, true), granted());
        addDecisionRow("admin role: taken", watcher<AdminRole>(SuspendedAdmin, Admin, false),
                       granted());

        using Password = SetUserPasswordPermissionWatcher;
        addDecisionRow("password: admin for another", watcher<Password>(Member, Admin), granted());
        addDecisionRow("password: user for another", watcher<Password>(Moderator, Member),
                       denied());
        addDecisionRow("password: suspended admin for another",
                       watcher<Password>(Member, SuspendedAdmin), denied());
        addDecisionRow("password: unknown user", watcher<Password>(NoUser, NoUser), denied());
        addDecisionRow("password: own", watcher<Password>(Moderator, Moderator), granted());
        addDecisionRow("password: own, denied", watcher<Password>(Guest, Guest), denied());
        addDecisionRow("password: own, denied but forced", watcher<Password>(Leaver, Leaver),
                       granted());

        using Profile = UpdateUserProfilePermissionWatcher;
        const QString deleting = QStringLiteral("User deletion is in progress.");
        addDecisionRow("profile: unknown target", watcher<Profile>(NoUser, Admin),
                       denied(userNotFoundErrorText(NoUser)));
        addDecisionRow("profile: being deleted, by an admin", watcher<Profile>(Leaver, Admin),
                       denied(deleting));
        addDecisionRow("profile: being deleted, by himself", watcher<Profile>(Leaver, Leaver),
                       denied(deleting));
        addDecisionRow("profile: own", watcher<Profile>(Member, Member), granted());
        addDecisionRow("profile: admin for another", watcher<Profile>(Member, Admin), granted());
        addDecisionRow("profile: user for another", watcher<Profile>(Member, Moderator), denied());
        addDecisionRow("profile: suspended admin for another",
                       watcher<Profile>(Member, SuspendedAdmin), denied());

        using Search = SearchUserPermissionWatcher;
        addDecisionRow("search: unknown requester", watcher<Search>(NoUser),
                       denied(userNotFoundErrorText(NoUser)));
        addDecisionRow("search: suspended admin", watcher<Search>(SuspendedAdmin),
                       denied(QStringLiteral("UserStatus must be active.")));
        addDecisionRow("search: basic private rooms, personal denial ignored",
                       watcher<Search>(Member), granted());

        using Renew = CanRenewWebApiAccessTokenPermissionWatcher;
        addDecisionRow("renew token: admin for another", watcher<Renew>(Member, Admin), granted());
        addDecisionRow("renew token: own", watcher<Renew>(Moderator, Moderator), granted());
        addDecisionRow("renew token: own, password fixed", watcher<Renew>(Guest, Guest), denied());
        addDecisionRow("renew token: user for another", watcher<Renew>(Member, Moderator),
                       denied());

        using Details = CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher;
        addDecisionRow("personal details: admin", watcher<Details>(Admin), granted());
        addDecisionRow("personal details: user", watcher<Details>(Member), granted());
        addDecisionRow("personal details: personally denied", watcher<Details>(Guest), denied());
        addDecisionRow("personal details: unknown requester", watcher<Details>(NoUser), denied());
    }

    void decisions() { verifyDecision(m_fixture->engine()); }

    // Searching stops for users once the server lets nobody create rooms; administrators go on.
    void searchDeniedWithoutRoomCreation()
    {
        SearchUserPermissionWatcher search(Member, m_fixture->engine(), nullptr);
        SearchUserPermissionWatcher adminSearch(Admin, m_fixture->engine(), nullptr);
        QSignalSpy changed(&search, &PermissionWatcher::changed);
        m_fixture->engine()->serverPropertyEngine()->setBasicGlobalPermissions(
            layer<GlobalPermissions>(
                {{GlobalPermissions::CanCreatePrivateRoom, PermissionState::Denied},
                 {GlobalPermissions::CanCreatePublicRoom, PermissionState::Denied}}));
        QCOMPARE(changed.count(), 1);
        QVERIFY(search.permission() == denied(QStringLiteral("Denied in PermissionConfig.")));
        QVERIFY(adminSearch.permission().isGranted());
    }

private:
    RowFixture m_fixture{{"decisions"}};
};

STORAGE_TEST_MAIN(TestUserPermissionWatchers)

#include "tst_user_permission_watchers.moc"

/*
 * Drives the account requests over real client connections to a server started for the test, and
 * checks results by logging in, by reading users back or by searching the server's output. The
 * test methods share one server and alice's session, and Qt Test runs them in the order they are
 * declared. Later ones build on earlier ones: a rename row needs carol's first password, and the
 * status test needs the one set after it. The directory server test starts a server of its own.
 */
#include "messages/synchronisation/users_by_user_ids_request.h"
#include "messages/synchronisation/users_by_user_ids_response.h"
#include "messages/user_administration/create_user_request.h"
#include "messages/user_administration/create_user_response.h"
#include "messages/user_administration/force_user_to_change_its_password_request.h"
#include "messages/user_administration/force_user_to_change_its_password_response.h"
#include "messages/user_administration/set_user_admin_role_request.h"
#include "messages/user_administration/set_user_admin_role_response.h"
#include "messages/user_administration/set_user_name_request.h"
#include "messages/user_administration/set_user_name_response.h"
#include "messages/user_administration/set_user_password_request.h"
#include "messages/user_administration/set_user_password_response.h"
#include "messages/user_administration/set_user_profile_fields_request.h"
#include "messages/user_administration/set_user_profile_fields_response.h"
#include "messages/user_administration/set_user_status_request.h"
#include "messages/user_administration/set_user_status_response.h"
#include "options/directory_server_options.h"
#include "tests/server_test_bed.h"

#include <QRegularExpression>
#include <QtTest>

using namespace client_server_protocol;
using processor_test::ask;
using processor_test::errorText;
using processor_test::kPassword;
using processor_test::ServerTestBed;
using test_support::NativeTestClient;

namespace {

// The first id the server gives a new user is alice's.
const qint64 alice = 1; // administrator
// The stored users other than alice sit well above the ids the server starts giving out, so
// created users do not collide with them.
const qint64 bob = 102;
const qint64 carol = 103;
const qint64 dave = 104;

// Passes the server's password check and differs from kPassword, so a login with one shows that
// the other is no longer in force.
const QString kNewPassword = QStringLiteral("Nw-3Rk!Osprey-55120");

// Whether the user name and password log in.
bool logsIn(ServerTestBed &bed, const QString &userName, const QString &password)
{
    // Each call opens a connection of its own, so the sessions the tests hold are not disturbed. A
    // failed connection or a missing response counts as not logged in.
    auto client = bed.connect();
    if (client == nullptr)
        return false;
    const auto response = client->login(userName, password, ClientType::LinuxDesktop, QString());
    return response != nullptr && response->status() == LoginResponseStatus::Success;
}

} // namespace

// Creating users and changing their accounts through a running server.
class TestUserAccountHandlers : public QObject
{
    Q_OBJECT

private slots:
    // The users are added to the bed before the server starts. Alice's session stays open and
    // sends the administrator's requests in the tests on this server.
    void initTestCase()
    {
        m_bed.addUser(alice, QStringLiteral("alice"), true);
        m_bed.addUser(bob, QStringLiteral("bob"));
        m_bed.addUser(carol, QStringLiteral("carol"));
        m_bed.addUser(dave, QStringLiteral("dave"));
        QVERIFY(m_bed.start());
        m_alice = m_bed.login(QStringLiteral("alice"));
        QVERIFY(m_alice);
    }

    void createUser_data()
    {
        // The order of the rows matters. The first creation is given id 1, which alice holds, and
        // fails; the same request in the second row gets a later id and succeeds.
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("id of a stored user") << "erin" << kNewPassword << "Cannot create user";
        QTest::newRow("new") << "erin" << kNewPassword << QString();
        // The name belongs to bob, who still bears it here because the rename test runs later.
        QTest::newRow("taken") << "bob" << kNewPassword << "The \"bob\" username is already taken";
        QTest::newRow("blank in name")
            << "er in" << kNewPassword << "Use ASCII printable characters only";
        QTest::newRow("blank in password") << "frank"
                                           << "two words"
                                           << "Use Latin letters, numbers and special characters";
    }

    // Answered as stored, without the password hash; the password logs in. A user stored under
    // the new id is not answered as the created one.
    void createUser()
    {
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(QString, errorText);
        NativeTestClient &client = *m_alice;
        UserProperties properties;
        properties.setFirstName(QStringLiteral("Erin"));
        const auto response = ask<CreateUserResponse>(
            client, CreateUserRequest(client.nextRequestId(), userName, password, properties));
        QVERIFY(response);
        QCOMPARE(response->error().errorText(), errorText);
        const User &created = response->createdUser();
        // A refused request must leave no usable account. In the row for the taken name, bob
        // exists but has another password, so this login fails as well.
        if (!errorText.isEmpty()) {
            QVERIFY(created.isNull());
            QVERIFY(!logsIn(m_bed, userName, password));
            return;
        }
        QVERIFY(!created.isNull());
        // Id 1 went to the failed first attempt and bob has 102, so the new id must lie from 2 to
        // 101.
        QVERIFY(created.userId() > alice && created.userId() < bob);
        QCOMPARE(created.userName(), userName);
        // The client gets an empty hash although one is stored, as the login below shows.
        QCOMPARE(created.passwordHash(), QString());
        QCOMPARE(created.status(), UserStatus::Active);
        QVERIFY(!created.isAdmin());
        QCOMPARE(created.properties(), properties);
        QVERIFY(logsIn(m_bed, userName, password));
        // The server's output must not contain the password in plain text.
        QVERIFY(!m_bed.process().output().contains(password));
    }

    // The successful row comes last, since after it no user is called bob and the row for his own
    // name would no longer find it taken.
    void rename_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("taken") << "carol"
                               << "The \"carol\" username is already taken";
        QTest::newRow("own name") << "bob"
                                  << "The \"bob\" username is already taken";
        // From here on bob's account answers to robert; its id stays 102.
        QTest::newRow("free") << "robert" << QString();
    }

    void rename()
    {
        QFETCH(QString, userName);
        QFETCH(QString, errorText);
        NativeTestClient &client = *m_alice;
        const auto response = ask<SetUserNameResponse>(
            client, SetUserNameRequest(client.nextRequestId(), bob, userName));
        QVERIFY(response);
        QCOMPARE(response->error().errorText(), errorText);
        QCOMPARE(response->userId(), bob);
        // The old name must work exactly when the rename was refused: with an error text both
        // sides are true, and after the change to robert both are false.
        QCOMPARE(logsIn(m_bed, "bob", kPassword), !errorText.isEmpty());
        // Holds in the refused rows too, because carol and bob both still have kPassword. The test
        // must therefore run before carol's password is changed.
        QVERIFY(logsIn(m_bed, userName, kPassword));
    }

    // A temporary password of 32 hex digits replaces the old one; the user then changes it
    // himself, giving it as his current one.
    void forcedReset()
    {
        // Dave is reset by alice first; the rest of the test then runs on a session of his own,
        // because as a user who is not an administrator he has to give his current password.
        NativeTestClient &admin = *m_alice;
        const auto reset = ask<ForceUserToChangeItsPasswordResponse>(
            admin, ForceUserToChangeItsPasswordRequest(admin.nextRequestId(), dave));
        QVERIFY(reset);
        QCOMPARE(reset->error().errorCode(), ResponseErrorCode::NoError);
        QCOMPARE(reset->userId(), dave);
        const QString temporary = reset->newTemporaryPassword();
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(temporary).hasMatch());
        // The old password stops working with the reset itself, before dave has chosen a new one.
        QVERIFY(!logsIn(m_bed, "dave", kPassword));

        // Logs in through a connection that is kept, unlike in logsIn, as the password requests
        // below are sent over it.
        auto daveClient = m_bed.connect();
        QVERIFY(daveClient);
        QCOMPARE(
            daveClient->login("dave", temporary, ClientType::LinuxDesktop, QString())->status(),
            LoginResponseStatus::Success);
        NativeTestClient &client = *daveClient;
        // Sends the password from before the reset as the current one. The new password is
        // acceptable, so the mismatch is the only ground for refusal.
        const auto wrong = ask<SetUserPasswordResponse>(
            client, SetUserPasswordRequest(client.nextRequestId(), dave, kPassword, kNewPassword));
        QCOMPARE(errorText(wrong),
                 "Provided current password and real current password do not match.");
        QCOMPARE(wrong->userId(), dave);
        // The refused change must leave the temporary password in force.
        QVERIFY(logsIn(m_bed, "dave", temporary));

        const auto changed = ask<SetUserPasswordResponse>(
            client, SetUserPasswordRequest(client.nextRequestId(), dave, temporary, kNewPassword));
        QCOMPARE(errorText(changed), QString());
        QVERIFY(logsIn(m_bed, "dave", kNewPassword));
        // Together with the line above this shows that the password was replaced and not added as
        // a second one.
        QVERIFY(!logsIn(m_bed, "dave", temporary));
        // Neither the password the server made up nor the one dave sent may show up in its output.
        QVERIFY(!m_bed.process().output().contains(temporary));
        QVERIFY(!m_bed.process().output().contains(kNewPassword));
    }

    // An administrator gives no current password.
    void passwordByAdministrator()
    {
        // Carol keeps this password, and the next test logs her in with it.
        NativeTestClient &client = *m_alice;
        const auto response = ask<SetUserPasswordResponse>(
            client, SetUserPasswordRequest(client.nextRequestId(), carol, QString(), kNewPassword));
        QCOMPARE(errorText(response), QString());
        QVERIFY(logsIn(m_bed, "carol", kNewPassword));
    }

    // Carol is made an administrator and then suspended. Her new role is proved by a reset request
    // for user 999, who does not exist: the answer is that the user was not found, so the request
    // got as far as the lookup. Suspension comes last because she cannot log in afterwards.
    void statusAndAdminRole()
    {
        NativeTestClient &client = *m_alice;
        QCOMPARE(errorText(ask<SetUserAdminRoleResponse>(
                     client, SetUserAdminRoleRequest(client.nextRequestId(), carol, true))),
                 QString());
        // She logs in after the role was granted, so the test does not show whether a session
        // opened earlier would gain it.
        auto carolClient = m_bed.connect();
        QVERIFY(carolClient);
        QCOMPARE(carolClient->login("carol", kNewPassword, ClientType::LinuxDesktop, QString())
                     ->status(),
                 LoginResponseStatus::Success);
        // Now an administrator herself.
        QCOMPARE(errorText(ask<ForceUserToChangeItsPasswordResponse>(
                     *carolClient,
                     ForceUserToChangeItsPasswordRequest(carolClient->nextRequestId(), 999))),
                 "User not found by userId=999.");

        QCOMPARE(errorText(ask<SetUserStatusResponse>(
                     client,
                     SetUserStatusRequest(client.nextRequestId(), carol, UserStatus::Suspended))),
                 QString());
        // The same name and password logged in a few lines above, so it is the status that keeps
        // her out.
        QVERIFY(!logsIn(m_bed, "carol", kNewPassword));
    }

    // The rows run in this order on the same user, so the second one also shows that an empty list
    // clears the address the first one stored.
    void profileFields_data()
    {
        QTest::addColumn<QStringList>("emailAddresses");
        QTest::addColumn<QString>("stored");
        QTest::newRow("three") << QStringList({"a@example.org", "b@example.org", "c@example.org"})
                               << "a@example.org";
        QTest::newRow("none") << QStringList() << QString();
    }

    // The profile fields are replaced, the first e-mail address only; the personal permissions
    // and the account flags stay.
    void profileFields()
    {
        QFETCH(QStringList, emailAddresses);
        QFETCH(QString, stored);
        NativeTestClient &client = *m_alice;
        // Reads dave back through the server, so the comparison covers what a client gets to see.
        // Without a response it yields a null user.
        const auto read = [&] {
            const auto response = ask<UsersByUserIdsResponse>(
                client, UsersByUserIdsRequest(client.nextRequestId(), {dave}));
            return response ? response->users().userById(dave) : User();
        };
        const User before = read();
        QVERIFY(!before.isNull());
        // Sets a few profile fields and leaves the others empty, along with a forced password
        // change and denied permissions that the server must not take over.
        UserProperties fields;
        fields.setFirstName(QStringLiteral("David"));
        fields.setDateOfBirth(QDate(1990, 4, 2));
        fields.setPhoneNumbers({QStringLiteral("+1 555 0199")});
        fields.setEmailAddresses(emailAddresses);
        fields.setIsUserForcedToChangeItsPassword(true);
        fields.setPersonalGlobalPermissions(GlobalPermissions::allDenied());
        QCOMPARE(errorText(ask<SetUserProfileFieldsResponse>(
                     client, SetUserProfileFieldsRequest(client.nextRequestId(), dave, fields))),
                 QString());
        // Starting from the sent fields means that those left empty, such as the title, must come
        // back empty and not with an older value. The forced change and the permissions are taken
        // from the user as read before.
        UserProperties expected = fields;
        expected.setEmailAddress(stored);
        expected.setIsUserForcedToChangeItsPassword(
            before.properties().isUserForcedToChangeItsPassword());
        expected.setPersonalGlobalPermissions(before.properties().personalGlobalPermissions());
        const User after = read();
        QCOMPARE(after.properties(), expected);
        // For the row without addresses this expects a list holding one empty string, not an empty
        // list.
        QCOMPARE(after.properties().emailAddresses(), QStringList({stored}));
        QCOMPARE(after.userName(), before.userName());
    }

    // With a directory server nobody's password is reset.
    void forcedResetWithDirectoryServer()
    {
        // Needs its own server because the directory options are added before the start, while the
        // shared one is already running without them.
        ServerTestBed bed;
        bed.addUser(alice, QStringLiteral("alice"), true);
        bed.addUser(bob, QStringLiteral("bob"));
        bed.addServerProperty(ServerProperty::fromDirectoryServerOptions(DirectoryServerOptions(
            true, HostPort(QStringLiteral("127.0.0.1"), 1), false, QString(), QString(), QString(),
            QStringLiteral("uid"), false, 3600000, DirectoryFieldMapping())));
        QVERIFY(bed.start());
        auto client = bed.login(QStringLiteral("alice"));
        QVERIFY(client);
        const auto response = ask<ForceUserToChangeItsPasswordResponse>(
            *client, ForceUserToChangeItsPasswordRequest(client->nextRequestId(), bob));
        QVERIFY(response);
        QCOMPARE(response->error().errorText(),
                 "User password reset is not available when using Directory Server");
        // The refusal still names the user it was about, and it carries no temporary password.
        QCOMPARE(response->userId(), bob);
        QCOMPARE(response->newTemporaryPassword(), QString());
        // Bob's password must be untouched by the refused reset; he has his first name here, as
        // the rename happened on the other server.
        QVERIFY(logsIn(bed, "bob", kPassword));
    }

private:
    // Declared before the client, so it is destroyed after it: members are destroyed in reverse
    // order.
    ServerTestBed m_bed;
    std::unique_ptr<NativeTestClient> m_alice;
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUserAccountHandlers)
#include "tst_user_account_handlers.moc"

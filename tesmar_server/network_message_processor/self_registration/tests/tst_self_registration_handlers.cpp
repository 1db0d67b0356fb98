/*
 * Sends requests from an administrator, a logged-in user and a peer that is not logged in to one
 * server process that lives through the whole run. Qt Test runs the slots in the order of their
 * declaration, and they build on each other: the fresh server is looked at before any options are
 * stored, the taken id is met by the first registration, and the accounts are read back last, once
 * the server has stopped. Tests that need certain options set them first, because the previous
 * test's are still stored.
 */
#include "impl/proc_file_system.h"
#include "messages/self_registration/is_user_name_available_request.h"
#include "messages/self_registration/is_user_name_available_response.h"
#include "messages/self_registration/user_self_registration_requirements_request.h"
#include "messages/self_registration/user_self_registration_requirements_response.h"
#include "messages/server_administration/set_smtp_server_options_request.h"
#include "messages/server_administration/set_smtp_server_options_response.h"
#include "messages/server_administration/set_user_self_registration_options_request.h"
#include "messages/server_administration/set_user_self_registration_options_response.h"
#include "messages/server_administration/user_self_registration_options_request.h"
#include "messages/server_administration/user_self_registration_options_response.h"
#include "self_registration/tests/self_registration_requests.h"
#include "tests/server_test_bed.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

#include <unistd.h>

using namespace client_server_protocol;
using namespace self_registration_test;
using processor_test::ask;
using processor_test::errorText;
using processor_test::ServerTestBed;
using test_support::NativeTestClient;

namespace {

// These ids keep clear of the low ones the server hands out to new users; only dora is meant to be
// in their way.
const qint64 root = 101; // administrator
const qint64 bob = 102;
// Under the first id the server gives, so the first registration finds it taken.
const qint64 dora = 1;
// Held by bob from the start, so that codeRefusals() can ask for an address in use.
const QString bobEmailAddress = QStringLiteral("bob@example.org");
const QString kSmtpPassword = QStringLiteral("Smtp-Pw-Osprey-40917");
// The shortened time limit of the verification mail.
const int kMailTimeoutMillis = 2000;

// The process's user and system CPU time in clock ticks; -1 when unreadable.
qint64 cpuTicks(qint64 processId)
{
    // User and kernel time are added up, since a busy loop may spend its time in either.
    system_info_kit_impl::ProcFileSystem::TaskTimes times;
    if (!system_info_kit_impl::ProcFileSystem::readTaskTimes(
            QStringLiteral("/proc/%1/stat").arg(processId), &times))
        return -1;
    return qint64(times.user + times.kernel);
}

} // namespace

// Self-registration and its options through a running server; the mailed codes are tested
// against a real SMTP server in tst_verification_mail.
class TestSelfRegistrationHandlers : public QObject
{
    Q_OBJECT

private slots:
    // Users and the environment variable have to be in place before the server starts: the users
    // are written to the storage directly, and a process gets its environment at its start.
    void initTestCase()
    {
        // Without a port argument the system picks a free one; useSilentSmtpServer() asks for it
        // later.
        QVERIFY(m_silentSmtp.listen(QHostAddress::LocalHost));
        m_bed.addUser(root, QStringLiteral("root"), true);
        UserProperties bobProperties;
        bobProperties.setEmailAddress(bobEmailAddress);
        m_bed.addUser(bob, QStringLiteral("bob"), false, UserStatus::Active, bobProperties);
        m_bed.addUser(dora, QStringLiteral("dora"));
        QProcessEnvironment variables;
        // Shortens the wait from the default 15 seconds to 2, which the two tests with a silent
        // mail server have to sit out.
        variables.insert(QStringLiteral("TESMAR_VERIFICATION_MAIL_TIMEOUT_MILLIS"),
                         QString::number(kMailTimeoutMillis));
        QVERIFY(m_bed.start({}, variables));
        m_root = m_bed.login(QStringLiteral("root"));
        // Connected but never logged in, like a peer that is about to register.
        m_guest = m_bed.connect();
        QVERIFY(m_root && m_guest);
    }

    // Nothing stored: closed.
    void freshServer()
    {
        const auto requirements = ask<UserSelfRegistrationRequirementsResponse>(
            *m_guest, UserSelfRegistrationRequirementsRequest(m_guest->nextRequestId()));
        QVERIFY(requirements);
        QVERIFY(!requirements->isUserSelfRegistrationEnabled());
        QVERIFY(!requirements->isEmailVerificationRequired());
        // The closed registration is reported ahead of anything about the name or the address, for
        // codes as well as for accounts.
        QCOMPARE(sendCode(*m_guest, "erin", "erin@example.org"),
                 SendEmailAddressVerificationCodeError::UserSelfRegistrationDisabled);
        QCOMPARE(registerUser(*m_guest, "erin", "erin@example.org", "0123456789ABCDEF"),
                 UserSelfRegistrationError::UserSelfRegistrationDisabled);
    }

    // An ordinary user may neither change nor read the options; what peers may know comes from the
    // requirements request instead.
    void optionsRefusedToUsers()
    {
        std::unique_ptr<NativeTestClient> user = m_bed.login(QStringLiteral("bob"));
        QVERIFY(user);
        const QString refusal = QStringLiteral("Permission denied: Admin rights required.");
        // Kept in a variable because the answer is looked up by the id of its request.
        qint32 requestId = user->nextRequestId();
        user->send(
            SetUserSelfRegistrationOptionsRequest(requestId, registrationOptions(true, true)));
        QCOMPARE(ServerTestBed::answerErrorText(*user, requestId), refusal);
        requestId = user->nextRequestId();
        user->send(UserSelfRegistrationOptionsRequest(requestId));
        QCOMPARE(ServerTestBed::answerErrorText(*user, requestId), refusal);
    }

    void optionsSetAndRead()
    {
        setOptions(true, false);
        const auto read = ask<UserSelfRegistrationOptionsResponse>(
            *m_root, UserSelfRegistrationOptionsRequest(m_root->nextRequestId()));
        QCOMPARE(errorText(read), QString());
        // Comparing the serialized forms covers whatever the options contain, not just the two
        // flags.
        QCOMPARE(read->userSelfRegistrationOptions().toByteArray(),
                 registrationOptions(true, false).toByteArray());
        // The guest connected before the change and still sees the new values, so they are not
        // fixed at connection time.
        const auto requirements = ask<UserSelfRegistrationRequirementsResponse>(
            *m_guest, UserSelfRegistrationRequirementsRequest(m_guest->nextRequestId()));
        QVERIFY(requirements);
        QVERIFY(requirements->isUserSelfRegistrationEnabled());
        QVERIFY(!requirements->isEmailVerificationRequired());
    }

    // The new user gets the id a stored user already has: nothing is created, and a second
    // try gets the next id.
    void registrationUnderTakenId()
    {
        setOptions(true, false);
        // Id 1 is drawn and belongs to dora. The handler reads user 1 back, gets dora instead of
        // ivan and reports the failure.
        QCOMPARE(registerUser(*m_guest, "ivan", QString(), QString()),
                 UserSelfRegistrationError::CannotCreateUserInDatabase);
        // The name passes the check again, so the failed try left no ivan behind. This time id 2
        // is drawn, as storedAccounts() confirms.
        QCOMPARE(registerUser(*m_guest, "ivan", QString(), QString()),
                 UserSelfRegistrationError::NoError);
    }

    // Address and code are ignored; the account gets no e-mail address.
    void withoutVerification()
    {
        // Registration is open but needs no verified address: asking for a code is refused, while
        // "not a code" does no harm in the registration itself.
        setOptions(true, false);
        QCOMPARE(sendCode(*m_guest, "erin", "erin@example.org"),
                 SendEmailAddressVerificationCodeError::EmailAddressVerificationDisabled);
        QCOMPARE(registerUser(*m_guest, "erin", "erin@example.org", "not a code"),
                 UserSelfRegistrationError::NoError);
        // The login uses a connection of its own, because later tests need m_guest to stay logged
        // out.
        std::unique_ptr<NativeTestClient> erin = m_bed.connect();
        QVERIFY(erin);
        QVERIFY(logsIn(*erin, "erin"));
    }

    void registrationRefusals_data()
    {
        QTest::addColumn<bool>("isEmailVerificationRequired");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("error");
        // The error column holds plain ints, so the error values are converted here and in the
        // comparison.
        const int invalidUserName = UserSelfRegistrationError::InvalidUserName;
        const int invalidPassword = UserSelfRegistrationError::InvalidPassword;
        QTest::newRow("name taken") << false << "bob" << kRegistrationPassword << invalidUserName;
        // The name is checked before the code: with both of them wrong, the answer is still
        // InvalidUserName.
        QTest::newRow("name taken, verification required")
            << true << "bob" << kRegistrationPassword << invalidUserName;
        QTest::newRow("name with a space")
            << false << "new comer" << kRegistrationPassword << invalidUserName;
        QTest::newRow("empty password") << false << "lena"
                                        << "" << invalidPassword;
        QTest::newRow("password with a space") << false << "lena"
                                               << "with space" << invalidPassword;
        // No code was ever made for lena, so the pool has no entry, and the well-formed code sent
        // by the test fails.
        QTest::newRow("no code") << true << "lena" << kRegistrationPassword
                                 << int(UserSelfRegistrationError::EmailAddressVerificationFailed);
    }

    void registrationRefusals()
    {
        QFETCH(bool, isEmailVerificationRequired);
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(int, error);
        // Set for each row, since the rows differ in whether they need verification.
        setOptions(true, isEmailVerificationRequired);
        QCOMPARE(
            int(registerUser(*m_guest, userName, "lena@example.org", "0123456789ABCDEF", password)
                    .value()),
            error);
    }

    // Covers both reasons for a name to be unavailable: somebody has it, or it breaks the rules
    // for names.
    void isUserNameAvailable_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<bool>("isAvailable");
        QTest::newRow("free") << "newcomer" << true;
        QTest::newRow("taken") << "bob" << false;
        // User names are compared with their case, so "Bob" is free next to "bob". E-mail
        // addresses are not, see codeRefusals_data().
        QTest::newRow("taken in another case") << "Bob" << true;
        QTest::newRow("space") << "new comer" << false;
        QTest::newRow("non-ASCII") << QString::fromUtf8("new\u00e7omer") << false;
        QTest::newRow("empty") << "" << false;
        // One more than the 128 characters a name may have.
        QTest::newRow("129 characters") << QString(129, 'n') << false;
    }

    void isUserNameAvailable()
    {
        QFETCH(QString, userName);
        QFETCH(bool, isAvailable);
        const auto response = ask<IsUserNameAvailableResponse>(
            *m_guest, IsUserNameAvailableRequest(m_guest->nextRequestId(), userName));
        QCOMPARE(errorText(response), QString());
        QCOMPARE(response->isUserNameAvailable(), isAvailable);
    }

    // Requests that end without a mail. No SMTP options have been stored at this point, so none of
    // these rows may depend on a mail server.
    void codeRefusals_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("emailAddress");
        QTest::addColumn<int>("error");
        QTest::newRow("user name in use")
            << "bob"
            << "other@example.org"
            << int(SendEmailAddressVerificationCodeError::UsernameIsAlreadyInUse);
        // Bob's address is stored in lower case and is found all the same.
        QTest::newRow("e-mail address in use, in another case")
            << "bobby"
            << "BOB@example.org"
            << int(SendEmailAddressVerificationCodeError::EmailAddressIsAlreadyInUse);
        // Longer than any name that can register or any address that can be delivered.
        QTest::newRow("user name of 129 characters")
            << QString(129, 'n') << "n@example.org"
            << int(SendEmailAddressVerificationCodeError::EmailSendingError);
        // 243 letters and the 12 characters of "@example.org" make 255, one more than the limit of
        // 254.
        QTest::newRow("e-mail address of 255 characters")
            << "nora" << QString(243, 'n') + "@example.org"
            << int(SendEmailAddressVerificationCodeError::EmailSendingError);
    }

    void codeRefusals()
    {
        QFETCH(QString, userName);
        QFETCH(QString, emailAddress);
        QFETCH(int, error);
        // Verification must be required here; otherwise each row would get
        // EmailAddressVerificationDisabled, as in withoutVerification().
        setOptions(true, true);
        QCOMPARE(int(sendCode(*m_guest, userName, emailAddress).value()), error);
    }

    // No answer in time: TimedOut, and nothing keeps working on the mail afterwards.
    void silentSmtpServer()
    {
        setOptions(true, true);
        useSilentSmtpServer();
        QElapsedTimer elapsed;
        elapsed.start();
        // A marker that must be gone afterwards: it is replaced by the empty error text of the
        // answer, and would still be there if no answer had come.
        QString errorString = QStringLiteral("unset");
        QCOMPARE(sendCode(*m_guest, "kate", "kate@example.org", &errorString),
                 SendEmailAddressVerificationCodeError::TimedOut);
        // At least 1900 of the 2000 ms must have passed, which leaves room for a timer that fires
        // a little early but rules out an immediate refusal.
        QVERIFY(elapsed.elapsed() >= kMailTimeoutMillis - 100);
        QCOMPARE(errorString, QString());

        // The processor time is taken after the answer, over about one second in which the server
        // has nothing to do. At 100 ticks a second the limit below is 25 ticks, a quarter of what
        // a loop that never sleeps would use.
        const qint64 processId = m_bed.process().processId();
        const qint64 before = cpuTicks(processId);
        QTest::qWait(1000);
        const qint64 after = cpuTicks(processId);
        // Rules out the -1 of an unreadable time, which would make the difference meaningless.
        QVERIFY(before >= 0 && after >= before);
        // A spinning loop would use the ticks of the whole second.
        QVERIFY2(after - before < sysconf(_SC_CLK_TCK) / 4,
                 qPrintable(QString::number(after - before)));
    }

    // Mails in progress are bounded: the one over the bound is refused at once.
    void mailsInProgressAreBounded()
    {
        setOptions(true, true);
        useSilentSmtpServer();
        const int count = 33; // one more than the server lets run at a time
        QList<qint32> requestIds;
        // Sent in one go without waiting for answers, so that the mails overlap. Each request has
        // a name and an address of its own; otherwise they would compete for one entry in the
        // pool.
        for (int i = 0; i < count; ++i) {
            requestIds.append(m_guest->nextRequestId());
            m_guest->send(SendEmailAddressVerificationCodeRequest(
                requestIds.last(), QStringLiteral("many%1").arg(i),
                QStringLiteral("many%1@example.org").arg(i)));
        }
        // Sorted by request id, because the answers do not come in the order of the requests: the
        // refusal of the last one arrives while the others still wait for their time limit.
        QMap<qint32, QString> answers;
        for (int i = 0; i < count; ++i) {
            const auto message = m_guest->takeMessage(
                NetworkMessageType::SendEmailAddressVerificationCodeResponse, 30000);
            // A null message stays null through the cast, so the check below catches an answer
            // that did not come as well as one of another type.
            const auto *response =
                dynamic_cast<const SendEmailAddressVerificationCodeResponse *>(message.get());
            QVERIFY(response != nullptr);
            answers.insert(
                response->requestId(),
                QString::number(int(response->sendEmailAddressVerificationCodeError().value())) +
                    ' ' + response->errorString());
        }
        // The error number, a space and an empty error text, in the form the loop above stores.
        // The trailing space is therefore part of the expected value.
        const QString timedOut =
            QString::number(int(SendEmailAddressVerificationCodeError::TimedOut)) + ' ';
        // The first 32 requests, i from 0 to 31, got a place and ran into the time limit; request
        // 32 is the one refused.
        for (int i = 0; i < count - 1; ++i)
            QCOMPARE(answers.value(requestIds.at(i)), timedOut);
        QCOMPARE(answers.value(requestIds.last()),
                 QString::number(int(SendEmailAddressVerificationCodeError::EmailSendingError)) +
                     " Too many verification mails are being sent");
        // Once they are done, mails go out again.
        QCOMPARE(sendCode(*m_guest, "many", "many@example.org"),
                 SendEmailAddressVerificationCodeError::TimedOut);
    }

    // Read back after the server has stopped.
    void storedAccounts()
    {
        // Stopping the server ends the use of m_root and m_guest, so this test has to stay the
        // last one. An exit code of 0 also shows an orderly shutdown.
        QCOMPARE(m_bed.process().stop(), 0);
        const QString output = m_bed.process().output();
        // The output spans the whole run, including the registrations and the storing of the SMTP
        // options, so a password logged at any of these points would be found here.
        QVERIFY(!output.contains(kRegistrationPassword));
        QVERIFY(!output.contains(kSmtpPassword));
        const User erin = m_bed.storage()->userDao()->findUserByUserName("erin");
        QVERIFY(!erin.isNull());
        QVERIFY(erin.properties().emailAddresses().isEmpty());
        QVERIFY(!erin.isAdmin());
        QCOMPARE(erin.status(), UserStatus::Active);
        // Dora still has id 1 after the registration that drew it, and ivan has 2 from his second
        // try.
        QCOMPARE(m_bed.storage()->userDao()->findUserByUserName("dora").userId(), dora);
        QCOMPARE(m_bed.storage()->userDao()->findUserByUserName("ivan").userId(), dora + 1);
        // Each registration as lena was refused, so none of them may have left a user behind.
        QVERIFY(m_bed.storage()->userDao()->findUserByUserName("lena").isNull());
    }

private:
    // Points the server to a mail host that accepts the connection and then says nothing, so a
    // mail hangs until the time limit. The options stay stored for the tests that follow.
    void useSilentSmtpServer()
    {
        const SmtpServerOptions smtp(QStringLiteral("127.0.0.1"), m_silentSmtp.serverPort(),
                                     QStringLiteral("mailer"), kSmtpPassword,
                                     QStringLiteral("server@example.org"), QString(), false, false);
        QCOMPARE(errorText(ask<SetSmtpServerOptionsResponse>(
                     *m_root, SetSmtpServerOptionsRequest(m_root->nextRequestId(), smtp))),
                 QString());
    }

    // Goes through the administrator's connection, the way a real change does, and returns after
    // the server has answered, so the next request already meets the new options.
    void setOptions(bool isEnabled, bool isEmailVerificationRequired)
    {
        QCOMPARE(errorText(ask<SetUserSelfRegistrationOptionsResponse>(
                     *m_root, SetUserSelfRegistrationOptionsRequest(
                                  m_root->nextRequestId(),
                                  registrationOptions(isEnabled, isEmailVerificationRequired)))),
                 QString());
    }

    // Takes connections and never answers.
    QTcpServer m_silentSmtp;
    // Declared before the clients, so it is destroyed after them and they never outlive the server
    // they are connected to.
    ServerTestBed m_bed;
    // Logged in as the administrator; the helpers above need it to change options.
    std::unique_ptr<NativeTestClient> m_root;
    // Not logged in.
    std::unique_ptr<NativeTestClient> m_guest;
};

QTEST_GUILESS_MAIN(TestSelfRegistrationHandlers)
#include "tst_self_registration_handlers.moc"

#include "engine.h"
#include "log_capture.h"
#include "self_registration/tests/self_registration_requests.h"
#include "server_properties/server_property_engine.h"
#include "tests/fan_out_processor_bed.h"
#include "tests/trusted_smtp_test_server.h"
#include "users/user_engine.h"

#include <QRegularExpression>
#include <QtTest>

using namespace client_server_protocol;
using namespace self_registration_test;
using test_support::NativeTestClient;
using test_support::SmtpTestServer;

namespace {

const QString kSmtpUserName = QStringLiteral("mailer");
const QString kSmtpPassword = QStringLiteral("Smtp-Pw-Osprey-40917");

} // namespace

// The mailed verification codes through a server in the test's process, which trusts the
// certificate of the real SMTP server.
class TestVerificationMail : public QObject
{
    Q_OBJECT

private slots:
    // When a check fails here, Qt Test runs none of the test functions, so they use m_guest
    // without testing it for null.
    void initTestCase()
    {
        QVERIFY(m_smtp.start(kSmtpUserName, kSmtpPassword));
        m_bed.engine()->serverPropertyEngine()->setUserSelfRegistrationOptions(
            registrationOptions(true, true));
        // This is the private helper of this class, which hides QObject::connect().
        m_guest = connect();
        QVERIFY(m_guest);
    }

    // The code checks and registers in exactly its case, with its address; the account's only
    // address is the verified one.
    void mailedCode()
    {
        setSmtpPassword(kSmtpPassword);
        const QString code = mailedCodeFor("frank", "frank@example.org");
        QVERIFY(!code.isEmpty());
        QVERIFY(isValid(*m_guest, "frank", "frank@example.org", code));
        // A code of digits only (about one in 1,800) has no other case.
        const QString lowered = code.toLower();
        // A code such as "12AB..." changes when lowered, while "1234..." with digits only stays
        // the same and would still be accepted, so the refusal checks must be skipped for it.
        const bool hasOtherCase = lowered != code;
        if (hasOtherCase)
            QVERIFY(!isValid(*m_guest, "frank", "frank@example.org", lowered));
        QVERIFY(!isValid(*m_guest, "frank", "other@example.org", code));
        QVERIFY(!isValid(*m_guest, "Frank", "frank@example.org", code));
        if (hasOtherCase)
            QCOMPARE(registerUser(*m_guest, "frank", "frank@example.org", lowered),
                     UserSelfRegistrationError::EmailAddressVerificationFailed);
        // The refused attempts come before the successful one on purpose: they also show that a
        // failed registration does not use up the code.
        QCOMPARE(registerUser(*m_guest, "frank", "other@example.org", code),
                 UserSelfRegistrationError::EmailAddressVerificationFailed);
        QCOMPARE(registerUser(*m_guest, "frank", "frank@example.org", code),
                 UserSelfRegistrationError::NoError);

        const User frank = m_bed.engine()->userEngine()->userByName("frank");
        QCOMPARE(frank.properties().emailAddresses(), QStringList{"frank@example.org"});
        QVERIFY(!frank.isAdmin());
        QCOMPARE(frank.status(), UserStatus::Active);
        // The login runs on a second connection, so m_guest stays a guest for the later functions.
        std::unique_ptr<NativeTestClient> client = connect();
        QVERIFY(client);
        QVERIFY(logsIn(*client, "frank"));
        // The code lives on, but the name is taken now.
        QVERIFY(isValid(*m_guest, "frank", "frank@example.org", code));
        // The error is about the name and not about the verification, which shows that the code
        // itself still passes.
        QCOMPARE(registerUser(*m_guest, "frank", "frank@example.org", code),
                 UserSelfRegistrationError::InvalidUserName);
    }

    // A later code for the same name, or for the same address, replaces the earlier one.
    void laterCodeReplaces()
    {
        setSmtpPassword(kSmtpPassword);
        const QString first = mailedCodeFor("gina", "gina@example.org");
        const QString second = mailedCodeFor("gina", "gina2@example.org");
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        // The first code is tried with its own name and address, so only the replacement by the
        // second request for "gina" can make it invalid.
        QVERIFY(!isValid(*m_guest, "gina", "gina@example.org", first));
        QVERIFY(isValid(*m_guest, "gina", "gina2@example.org", second));
        // The name is new and only the address matches the second request, so this covers
        // replacement by address alone.
        const QString third = mailedCodeFor("hank", "gina2@example.org");
        QVERIFY(!third.isEmpty());
        QVERIFY(!isValid(*m_guest, "gina", "gina2@example.org", second));
        QVERIFY(isValid(*m_guest, "hank", "gina2@example.org", third));
    }

    void sendingFailures_data()
    {
        QTest::addColumn<QString>("smtpPassword");
        QTest::addColumn<QString>("emailAddress");
        QTest::addColumn<QString>("errorString");
        QTest::newRow("wrong SMTP credentials") << "wrong-password"
                                                << "jack@example.org"
                                                << "SmtpClient::ErrorCode: 2";
        // The address closes its bracket and carries a second RCPT command after the line break.
        // Written unchanged into the SMTP dialogue, it would add a recipient. The password is the
        // right one, so the failure cannot come from the login.
        QTest::newRow("line break in the address")
            << kSmtpPassword << "jack@example.org>\r\nRCPT TO:<mallory@example.org"
            << "SmtpClient::send failed";
    }

    void sendingFailures()
    {
        QFETCH(QString, smtpPassword);
        QFETCH(QString, emailAddress);
        QFETCH(QString, errorString);
        setSmtpPassword(smtpPassword);
        // Mails of earlier functions are still stored, so the check compares against this count
        // and not against zero.
        const int stored = m_smtp.messages().size();
        QString answered;
        QCOMPARE(sendCode(*m_guest, "jack", emailAddress, &answered),
                 SendEmailAddressVerificationCodeError::EmailSendingError);
        QCOMPARE(answered, errorString);
        QCOMPARE(m_smtp.messages().size(), stored);
    }

    void noSecretLogged()
    {
        // An empty capture would contain no secret either and let the loop below pass without
        // proving anything.
        QVERIFY(m_log.count() > 0);
        for (const QString &secret : QStringList{kRegistrationPassword, kSmtpPassword} + m_codes)
            QVERIFY2(!m_log.contains(secret), qPrintable(secret));
    }

    void cleanupTestCase()
    {
        m_guest.reset();
        m_smtp.stop();
    }

private:
    // Null when the connection or the handshake fails. The caller does the QVERIFY, since that
    // macro returns without a value and does not compile in a function that returns one.
    std::unique_ptr<NativeTestClient> connect()
    {
        auto client = std::make_unique<NativeTestClient>();
        if (!client->connectToServer(QHostAddress::LocalHost,
                                     m_bed.server().listeningHostPort().port()) ||
            client->handshake() == nullptr)
            return nullptr;
        return client;
    }

    // Replaces the whole SMTP record, but only the password varies between calls. The port is
    // taken from m_smtp, which must have been started before.
    void setSmtpPassword(const QString &password)
    {
        m_bed.engine()->serverPropertyEngine()->setSmtpServerOptions(
            SmtpServerOptions(QStringLiteral("127.0.0.1"), m_smtp.port(), kSmtpUserName, password,
                              QStringLiteral("server@example.org"), QString(), false, false));
    }

    // The code of the mail that the server sent for the name to the address; empty when none
    // came or it is not as it should be.
    QString mailedCodeFor(const QString &userName, const QString &emailAddress)
    {
        // With three mails stored, the wait below is for a fourth. The count must be taken before
        // the request, or a fast delivery would already be included in it.
        const int stored = m_smtp.messages().size();
        QString errorString;
        // The wait is skipped when the server answers with an error, since the left side of the
        // condition then decides.
        if (sendCode(*m_guest, userName, emailAddress, &errorString) !=
                SendEmailAddressVerificationCodeError::NoError ||
            !m_smtp.waitForMessages(stored + 1)) {
            qWarning() << "No mail:" << errorString;
            return QString();
        }
        // The newest mail belongs to this request because the test sends its requests one after
        // the other.
        const SmtpTestServer::StoredMessage message = m_smtp.messages().last();
        // The anchors refuse extra text around the sixteen upper case hex digits; trimmed() first
        // removes the line break that ends the body.
        static const QRegularExpression body(
            QStringLiteral("^Your verification code is: ([0-9A-F]{16})$"));
        const QRegularExpressionMatch match =
            body.match(message.parsed.value("body").toString().trimmed());
        // The envelope recipients are compared as a whole list, so an additional recipient fails
        // as well as a wrong one.
        if (message.rcptTos != QStringList{emailAddress} ||
            message.parsed.value("subject").toString() != "Email Address Verification Code" ||
            !message.parsed.value("from").toString().startsWith("Tesmar Server") ||
            !message.parsed.value("to").toString().startsWith(userName) || !match.hasMatch()) {
            qWarning() << "Unexpected mail:" << message.parsed;
            return QString();
        }
        m_codes.append(match.captured(1));
        return match.captured(1);
    }

    // Members are built in this order and destroyed in reverse: the capture is in place before the
    // server bed exists and outlives it, and the mail server outlives the bed that sends to it.
    test_support::LogCapture m_log;
    processor_test::TrustedSmtpTestServer m_smtp;
    processor_test::FanOutProcessorBed m_bed;
    std::unique_ptr<NativeTestClient> m_guest;
    QStringList m_codes;
};

QTEST_GUILESS_MAIN(TestVerificationMail)
#include "tst_verification_mail.moc"

/*
 * Checks that SMTP options survive a round trip through the server and that a test mail is sent
 * with them. An administrator client talks to the in-process server, which in turn talks to a
 * local SMTP server that accepts one user name and password. Each test stores the options it needs
 * first, so none depends on what an earlier one left behind. The SMTP server keeps the mails of
 * the whole run, which is why they are counted relative to a starting number.
 */
#include "messages/notifications/send_test_email_request.h"
#include "messages/notifications/send_test_email_response.h"
#include "messages/server_administration/set_smtp_server_options_request.h"
#include "messages/server_administration/set_smtp_server_options_response.h"
#include "messages/server_administration/smtp_server_options_request.h"
#include "messages/server_administration/smtp_server_options_response.h"
#include "tests/fan_out_processor_bed.h"
#include "tests/server_test_bed.h"
#include "tests/trusted_smtp_test_server.h"

#include <QtTest>

using namespace client_server_protocol;
using processor_test::ask;
using processor_test::errorText;
using test_support::SmtpTestServer;

namespace {

const QString kSmtpUserName = QStringLiteral("mailer");
const QString kSmtpPassword = QStringLiteral("Smtp-Pw-Heron-66218");

// The user name, host and sender address are fixed; just the port and the password vary between
// callers. The port is an argument because the running SMTP server tells it through m_smtp.port().
SmtpServerOptions smtpOptions(quint16 port, const QString &password,
                              const QString &senderDisplayName = QString())
{
    return SmtpServerOptions(QStringLiteral("127.0.0.1"), port, kSmtpUserName, password,
                             QStringLiteral("server@example.org"), senderDisplayName, false, false);
}

} // namespace

// The SMTP options and the test mail through an in-process server and a real SMTP server.
class TestMailOptionsHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The credentials given here are the ones the SMTP server accepts, so a row that stores
        // another password must fail at authentication.
        QVERIFY(m_smtp.start(kSmtpUserName, kSmtpPassword));
        m_bed.addUser(1, QStringLiteral("alice"), true);
        m_admin = m_bed.connectClient(m_bed.createSession(1));
        QVERIFY(m_admin.connection);
    }

    // Stored as sent, an empty password included, and read back whole.
    void options()
    {
        test_support::NativeTestClient &client = *m_admin.client;
        const SmtpServerOptions emptyPassword = smtpOptions(m_smtp.port(), QString());
        QCOMPARE(errorText(ask<SetSmtpServerOptionsResponse>(
                     client, SetSmtpServerOptionsRequest(client.nextRequestId(), emptyPassword))),
                 QString());
        const auto read = ask<SmtpServerOptionsResponse>(
            client, SmtpServerOptionsRequest(client.nextRequestId()));
        QVERIFY(read);
        // Comparing the serialized bytes covers every serialized field at once, the empty password
        // among them.
        QCOMPARE(read->smtpServerOptions().toByteArray(), emptyPassword.toByteArray());
    }

    void testMail_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("wrong credentials") << "wrong-password"
                                           << "Authentication to SMTP server failed";
        // An empty error text marks the row that must succeed; testMail() branches on it.
        QTest::newRow("right credentials") << kSmtpPassword << QString();
    }

    // The mail goes out with the stored options; the sender's display name stays empty.
    void testMail()
    {
        QFETCH(QString, password);
        // This local hides the function errorText() named by the using declaration above, so the
        // call below has to be written processor_test::errorText().
        QFETCH(QString, errorText);
        test_support::NativeTestClient &client = *m_admin.client;
        QCOMPARE(processor_test::errorText(ask<SetSmtpServerOptionsResponse>(
                     client, SetSmtpServerOptionsRequest(client.nextRequestId(),
                                                         smtpOptions(m_smtp.port(), password)))),
                 QString());
        // Mails of earlier rows stay in the list, so the row compares with the count at its start:
        // with 0 stored, a refused login must leave 0 and an accepted one must bring 1.
        const int stored = m_smtp.messages().size();
        client.send(
            SendTestEmailRequest(client.nextRequestId(), QStringLiteral("erin@example.org")));
        const auto response = processor_test::take<SendTestEmailResponse>(
            client, NetworkMessageType::SendTestEmailResponse);
        QVERIFY(response);
        QCOMPARE(response->errorText(), errorText);
        if (!errorText.isEmpty()) {
            QCOMPARE(m_smtp.messages().size(), stored);
            return;
        }
        // The wait comes before last(), which needs a list that is not empty.
        QVERIFY(m_smtp.waitForMessages(stored + 1));
        const SmtpTestServer::StoredMessage message = m_smtp.messages().last();
        QCOMPARE(message.rcptTos, QStringList{"erin@example.org"});
        QCOMPARE(message.mailFrom, QStringLiteral("server@example.org"));
        QCOMPARE(message.parsed.value("subject").toString(),
                 QStringLiteral("Test Email from Tesmar server"));
        // With no display name stored, the From header is the bare address.
        QCOMPARE(message.parsed.value("from").toString(), QStringLiteral("server@example.org"));
        QCOMPARE(message.parsed.value("body").toString().trimmed(),
                 QStringLiteral("If you receive this message, it means that SMTP for Tesmar "
                                "server settings are correct."));
    }

    void cleanupTestCase()
    {
        m_admin = {};
        m_smtp.stop();
    }

private:
    // Members are destroyed in reverse order: the client goes before the server it is connected
    // to, and the SMTP server goes last.
    processor_test::TrustedSmtpTestServer m_smtp;
    processor_test::FanOutProcessorBed m_bed;
    server_core_test::TestClient m_admin;
};

QTEST_GUILESS_MAIN(TestMailOptionsHandlers)
#include "tst_mail_options_handlers.moc"

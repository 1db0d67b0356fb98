/*
 * Checks the session against a real directory server: with the right password in plain and over
 * TLS, with a wrong password, and on a port without a listener, it waits for the client's final
 * state and compares the session's log lines in order. Each row sets its own port, TLS flag and
 * password on a new engine; the directory is shared by all rows.
 */
#include "client/ldap_client.h"
#include "directory/directory_server_session.h"
#include "directory/tests/directory_test_directory.h"
#include "engine.h"
#include "engine_test_support.h"
#include "log_capture.h"
#include "server_properties/server_property_engine.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QtTest>

using test_support::LogCapture;
using test_support::SlapdServer;
using test_support::waitUntil;

// Lets the enum travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(LdapClientState)

namespace {

const QString wrongPassword = QStringLiteral("wrong-bind-secret-Hw27");

// A loopback port nothing listens on.
quint16 closedPort()
{
    // Listening without a port number makes the system pick a free one; the server closes when it
    // goes out of scope, which leaves the port without a listener.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

class TestDirectoryServerSession : public QObject
{
    Q_OBJECT

private:
    SlapdServer m_directory;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_directory.start(), qPrintable(m_directory.errorString()));
        // The session passes the client just host, port and TLS flag, so the test directory's
        // certificate is added to the process-wide default before a client is made.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(m_directory.certificatePath());
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    void bindsAsSoonAsConnected_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("useTls");
        QTest::addColumn<QString>("password");
        QTest::addColumn<LdapClientState>("finalState");
        QTest::addColumn<QStringList>("logLines");

        const QString dn = QStringLiteral("\"%1\"").arg(m_directory.rootDn());
        // QDebug puts a space after each item and quotes strings, hence the two spaces before the
        // quoted DN.
        const QString binding = QStringLiteral("Directory Server binding, DN:  ") + dn;
        QTest::newRow("right password")
            << int(m_directory.port()) << false << m_directory.rootPassword()
            << LdapClientState::Bound
            << QStringList{binding, QStringLiteral("Directory Server binding success, DN:  ") + dn};
        QTest::newRow("right password over TLS")
            << int(m_directory.tlsPort()) << true << m_directory.rootPassword()
            << LdapClientState::Bound
            << QStringList{binding, QStringLiteral("Directory Server binding success, DN:  ") + dn};
        QTest::newRow("wrong password")
            << int(m_directory.port()) << false << wrongPassword << LdapClientState::BindFailed
            << QStringList{binding, QStringLiteral("Directory Server binding failure, DN:  ") + dn};
        // Connected is not reached, so no binding line comes first.
        QTest::newRow("no directory server")
            << int(closedPort()) << false << m_directory.rootPassword()
            << LdapClientState::SocketError
            << QStringList{QStringLiteral("Directory Server communication failure, DN:  ") + dn};
    }

    void bindsAsSoonAsConnected()
    {
        QFETCH(int, port);
        QFETCH(bool, useTls);
        QFETCH(QString, password);
        QFETCH(LdapClientState, finalState);
        QFETCH(QStringList, logLines);
        engine_test::TestEngine engine;
        directory_test::OptionsDraft draft =
            directory_test::draftFor(m_directory, m_directory.suffix());
        draft.hostPort = HostPort(SlapdServer::host(), quint16(port));
        draft.isSslEnabled = useTls;
        engine.engine()->serverPropertyEngine()->setDirectoryServerOptions(draft.options());
        // Set up after the options and before the session, so the capture covers the session from
        // its construction.
        LogCapture log;

        // Declared after the engine, so it is destroyed before the engine it points to.
        DirectoryServerSession session(engine.engine(), m_directory.rootDn(), password, nullptr);

        QVERIFY(waitUntil([&] { return session.client()->state() == finalState; }));
        QStringList sessionLines;
        for (const QString &line : log.texts()) {
            if (line.startsWith(QLatin1String("Directory Server ")))
                sessionLines.append(line);
        }
        QCOMPARE(sessionLines, logLines);
        QVERIFY(!log.contains(password));
    }
};

QTEST_GUILESS_MAIN(TestDirectoryServerSession)
#include "tst_directory_server_session.moc"

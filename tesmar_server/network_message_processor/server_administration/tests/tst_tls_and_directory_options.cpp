/*
 * Checks how the server validates, stores and returns its TLS and directory options. Requests go
 * through a client of a running server, and the result is looked at twice: as the server reads it
 * back, with the secret left out, and as it lies in the database, with the secret included. The
 * flag sent with each change decides whether the secret in the request replaces the stored one.
 * The tests share one server and run in the order they are declared, so the first must find the
 * defaults untouched; at the end the server's output is searched for the secrets.
 */
#include "dao/server_property_dao.h"
#include "directory/tests/directory_test_options.h"
#include "messages/connection/login_request.h"
#include "messages/connection/login_response.h"
#include "messages/server_administration/directory_server_options_request.h"
#include "messages/server_administration/directory_server_options_response.h"
#include "messages/server_administration/server_ssl_options_request.h"
#include "messages/server_administration/server_ssl_options_response.h"
#include "messages/server_administration/set_directory_server_options_request.h"
#include "messages/server_administration/set_directory_server_options_response.h"
#include "messages/server_administration/set_server_ssl_options_request.h"
#include "messages/server_administration/set_server_ssl_options_response.h"
#include "records/server_property.h"
#include "storage_impl.h"
#include "test_certificates.h"
#include "tests/server_test_bed.h"
#include "wait_until.h"

#include <QFile>
#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace client_server_protocol;
using directory_test::OptionsDraft;
using processor_test::ServerTestBed;
using processor_test::take;
using test_support::NativeTestClient;

namespace {

// The three texts differ from each other and from ordinary output, so cleanupTestCase() can search
// for each without chance matches.
const QString kAdminSecret = QStringLiteral("Admin-Secret-8Kd!Plover-3390");
const QString kPassPhrase = QStringLiteral("Pass-Phrase-2Rz#Curlew-5517");
const QString kOtherPassPhrase = QStringLiteral("Other-Phrase-6Wm$Dunlin-8802");

// A file that can't be opened gives an empty string, which initTestCase() turns into a failure for
// the certificate and the key.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Parses the plain EC key and writes it out again encrypted with the pass phrase. The pass phrase
// isn't part of the text, so the server needs it separately to use the key.
QString encryptedKey(const QString &keyPem, const QString &passPhrase)
{
    return QString::fromUtf8(QSslKey(keyPem.toUtf8(), QSsl::Ec).toPem(passPhrase.toUtf8()));
}

// The form in which the server is expected to return options: all the same but for an empty
// administrator password. A field added to the options has to be passed on here as well, or the
// comparisons would lose it.
DirectoryServerOptions withoutAdminPassword(const DirectoryServerOptions &o)
{
    return DirectoryServerOptions(o.isDirectoryServerEnabled(), o.hostPort(), o.isSslEnabled(),
                                  o.adminDn(), QString(), o.baseDnForUserAuth(),
                                  o.attrNameForUserAuth(), o.isUserSyncEnabled(),
                                  o.userSyncIntervalInMillis(), o.fieldMapping());
}

} // namespace

// Reading and storing the TLS and directory options through a running server.
class TestTlsAndDirectoryOptions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    test_support::TestCertificates m_certificates;
    QString m_certificate;
    QString m_key;
    ServerTestBed m_bed;
    std::unique_ptr<NativeTestClient> m_admin;

    ServerProperty storedProperty(ServerPropertyType type)
    {
        // The database file of the running server is opened anew for each call, so the result is
        // what has been committed by then and not what the server holds in memory. The temporary
        // storage lasts until the property has been returned.
        return StorageImpl(m_bed.process().databasePath())
            .serverPropertyDao()
            ->findServerPropertyByServerPropertyType(type);
    }

    // The server commits its writes just after it answers.
    bool isStoredEventually(ServerPropertyType type, const QByteArray &data)
    {
        // The property is read again until the bytes are equal; false means they did not become so
        // within the waiting time.
        return test_support::waitUntil([&] { return storedProperty(type).data() == data; });
    }

    // The client is an argument because the tests also send through a second connection and to
    // another server. With change set to true the pass phrase in options replaces the stored one;
    // with false the stored one is kept and used.
    std::unique_ptr<SetServerSslOptionsResponse>
    setSslOptions(NativeTestClient &client, const ServerSslOptions &options, bool change)
    {
        client.send(SetServerSslOptionsRequest(client.nextRequestId(), options, change));
        return take<SetServerSslOptionsResponse>(client,
                                                 NetworkMessageType::SetServerSslOptionsResponse);
    }

    ServerSslOptions readSslOptions()
    {
        m_admin->send(ServerSslOptionsRequest(m_admin->nextRequestId()));
        const auto response =
            take<ServerSslOptionsResponse>(*m_admin, NetworkMessageType::ServerSslOptionsResponse);
        // A missing answer and an error both turn into default options, so the caller notices a
        // failed read by comparing the values it expects.
        return response && response->error().errorCode() == ResponseErrorCode::NoError
                   ? response->serverSslOptions()
                   : ServerSslOptions();
    }

    std::unique_ptr<SetDirectoryServerOptionsResponse>
    setDirectoryOptions(const DirectoryServerOptions &options, bool change)
    {
        m_admin->send(SetDirectoryServerOptionsRequest(m_admin->nextRequestId(), options, change));
        return take<SetDirectoryServerOptionsResponse>(
            *m_admin, NetworkMessageType::SetDirectoryServerOptionsResponse);
    }

    DirectoryServerOptions readDirectoryOptions()
    {
        m_admin->send(DirectoryServerOptionsRequest(m_admin->nextRequestId()));
        const auto response = take<DirectoryServerOptionsResponse>(
            *m_admin, NetworkMessageType::DirectoryServerOptionsResponse);
        return response && response->error().errorCode() == ResponseErrorCode::NoError
                   ? response->directoryServerOptions()
                   : DirectoryServerOptions();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_certificates.create(m_folder.path()));
        // The options carry the PEM text itself and not a path, so the files are read once here
        // and reused by the tests.
        m_certificate = readText(m_certificates.certificatePath());
        m_key = readText(m_certificates.keyPath());
        QVERIFY(!m_certificate.isEmpty() && !m_key.isEmpty());
        m_bed.addUser(1, QStringLiteral("admin"), true);
        QVERIFY(m_bed.start());
        m_admin = m_bed.login(QStringLiteral("admin"));
        QVERIFY(m_admin);
    }

    void cleanupTestCase()
    {
        // This runs after all tests, so the output covers every secret sent to m_bed, including
        // the pass phrase that the last test uses as a login password.
        const QString output = m_bed.process().output();
        for (const QString &secret : {kAdminSecret, kPassPhrase, kOtherPassPhrase})
            QVERIFY2(!output.contains(secret), qPrintable(secret));
    }

    // A fresh server answers the defaults; the administrator password is stored but never read
    // back, and kept unless the request says to replace it.
    void directoryOptions()
    {
        QCOMPARE(readDirectoryOptions().toByteArray(),
                 withoutAdminPassword(DirectoryServerOptions::defaultOptions()).toByteArray());

        OptionsDraft draft;
        draft.hostPort = HostPort(QStringLiteral("ldap.example.org"), 636);
        draft.isSslEnabled = true;
        draft.adminDn = QStringLiteral("cn=admin,dc=example,dc=org");
        draft.adminPassword = kAdminSecret;
        draft.baseDn = QStringLiteral("ou=people,dc=example,dc=org");
        draft.isEnabled = false;
        // Too large for 32 bits, whose unsigned maximum is 4294967295, so an interval cut short on
        // the way would come back changed.
        draft.intervalMillis = 5000000000;
        draft.mapping = directory_test::fieldMapping({{UserPropertyKey::LastName, "sn"}});
        auto response = setDirectoryOptions(draft.options(), true);
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        // The same draft is compared twice: read back it lacks the password, while the stored
        // bytes checked next must contain it.
        QCOMPARE(readDirectoryOptions().toByteArray(),
                 withoutAdminPassword(draft.options()).toByteArray());
        QVERIFY(isStoredEventually(ServerPropertyType::DirectoryServerOptions,
                                   draft.options().toByteArray()));

        draft.adminDn = QStringLiteral("cn=other,dc=example,dc=org");
        draft.userNameAttribute = QStringLiteral("cn");
        // The copy is taken before the password in the draft changes. It therefore holds the new
        // DN and attribute together with kAdminSecret, which is just what must be stored when the
        // request says to keep the password.
        const DirectoryServerOptions stored = draft.options();
        draft.adminPassword = QStringLiteral("not used");
        response = setDirectoryOptions(draft.options(), false);
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        QCOMPARE(readDirectoryOptions().toByteArray(),
                 withoutAdminPassword(draft.options()).toByteArray());
        QVERIFY(
            isStoredEventually(ServerPropertyType::DirectoryServerOptions, stored.toByteArray()));

        // A record that did not decode stores nothing.
        response = setDirectoryOptions(DirectoryServerOptions(), true);
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::CommonError);
        // The record is decoded and compared with the options of the previous step, so a refused
        // request must leave both the fields and the password as they were.
        QCOMPARE(storedProperty(ServerPropertyType::DirectoryServerOptions)
                     .toDirectoryServerOptions()
                     .toByteArray(),
                 stored.toByteArray());
    }

    void refusedSslOptions_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("errorText");
        // The other text in this row and the next is no valid PEM either, yet the expected error
        // names the empty field: emptiness is checked before anything is parsed.
        QTest::newRow("empty certificate") << QString() << "key"
                                           << "SSL Certificate is empty";
        QTest::newRow("empty key") << "certificate" << QString() << "SSL Private Key is empty";
        QTest::newRow("garbage certificate") << "garbage" << m_key << QString();
        // The request sends kPassPhrase, but this key was encrypted with the other phrase, so it
        // can't be opened.
        QTest::newRow("key of another pass phrase")
            << m_certificate << encryptedKey(m_key, kOtherPassPhrase) << QString();
        // The key is cut to its first 40 characters, so the text has no complete PEM block and
        // fails even though the right pass phrase is sent.
        QTest::newRow("key without its pass phrase")
            << m_certificate << encryptedKey(m_key, kPassPhrase).left(40) << QString();
    }

    // An error, and nothing stored; a null text stands for the TLS library's own.
    void refusedSslOptions()
    {
        QFETCH(QString, certificate);
        QFETCH(QString, key);
        QFETCH(QString, errorText);
        // The property is taken as it stands before the request and compared afterwards, so the
        // row holds whether or not TLS options were stored earlier.
        const ServerProperty before = storedProperty(ServerPropertyType::ServerSslOptions);
        const auto response =
            setSslOptions(*m_admin, ServerSslOptions(true, certificate, key, kPassPhrase), true);
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::CommonError);
        if (!errorText.isNull())
            QCOMPARE(response->error().errorText(), errorText);
        QCOMPARE(storedProperty(ServerPropertyType::ServerSslOptions), before);
    }

    // The pass phrase is stored, read back empty, and kept and used when the request keeps it.
    void storedSslOptions()
    {
        // The key is encrypted once and the text reused, since the values read back and stored are
        // compared character by character.
        const QString key = encryptedKey(m_key, kPassPhrase);
        auto response =
            setSslOptions(*m_admin, ServerSslOptions(true, m_certificate, key, kPassPhrase), true);
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        // A new login after the change shows that the server still takes connections with the new
        // certificate. The read that follows uses m_admin, so the connection opened before the
        // change must go on working too.
        auto client = m_bed.login(QStringLiteral("admin"));
        QVERIFY(client);
        const ServerSslOptions read = readSslOptions();
        QVERIFY(read.isUseCaCertificateForSsl());
        QCOMPARE(read.caCertificateInPem(), m_certificate);
        QCOMPARE(read.caCertificatePrivateKey(), key);
        QVERIFY(read.privateKeyPassword().isEmpty());

        // The phrase "x" does not open the key. The request succeeds because, with the flag false,
        // the server uses the stored kPassPhrase, and that phrase is what must still be in the
        // database.
        response = setSslOptions(
            *client, ServerSslOptions(true, m_certificate, key, QStringLiteral("x")), false);
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        QVERIFY(isStoredEventually(
            ServerPropertyType::ServerSslOptions,
            ServerSslOptions(true, m_certificate, key, kPassPhrase).toByteArray()));
        // The key and the phrase sent here fit each other, but the flag is false: the server tries
        // the stored kPassPhrase on a key encrypted with another phrase and has to refuse.
        response =
            setSslOptions(*client,
                          ServerSslOptions(true, m_certificate,
                                           encryptedKey(m_key, kOtherPassPhrase), kOtherPassPhrase),
                          false);
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::CommonError);

        // Without the certificate wanted, the texts are stored unexamined.
        response = setSslOptions(
            *client, ServerSslOptions(false, QStringLiteral("garbage"), QString(), QString()),
            true);
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        // The flag was true, so the empty pass phrase replaced the stored one; all the texts are
        // expected exactly as sent.
        QVERIFY(isStoredEventually(
            ServerPropertyType::ServerSslOptions,
            ServerSslOptions(false, QStringLiteral("garbage"), QString(), QString())
                .toByteArray()));
        QVERIFY(m_bed.login(QStringLiteral("admin")));
    }

    // Refused whatever the options.
    void cloudModeRefusesSslOptions()
    {
        // The mode is chosen by a start argument, so this needs a server of its own beside m_bed.
        ServerTestBed cloud;
        cloud.addUser(1, QStringLiteral("admin"), true);
        QVERIFY(cloud.start({QStringLiteral("--cloud")}));
        auto admin = cloud.login(QStringLiteral("admin"));
        QVERIFY(admin);
        // With the certificate not wanted, an ordinary server stores such texts without looking at
        // them. The error here can therefore come only from the mode.
        const auto response =
            setSslOptions(*admin, ServerSslOptions(false, QString(), QString(), QString()), false);
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::CommonError);
        QCOMPARE(response->error().errorText(),
                 QStringLiteral("Setting SSL options on a cloud server doesn't make sense"));
    }

    // A login waiting for the directory ends when the directory options are saved.
    void optionsSavedWhileLoginWaits()
    {
        // It listens but never answers: the connection is made, and the login is left waiting for
        // a reply from the directory. The system picks the free port, which is then written into
        // the options.
        QTcpServer silentDirectory;
        QVERIFY(silentDirectory.listen(QHostAddress::LocalHost));
        OptionsDraft draft;
        draft.hostPort = HostPort(QStringLiteral("127.0.0.1"), silentDirectory.serverPort());
        draft.adminDn = QStringLiteral("cn=admin,dc=example,dc=org");
        draft.baseDn = QStringLiteral("dc=example,dc=org");
        draft.adminPassword = kAdminSecret;
        // Without user synchronization, the connection awaited below comes from the login and not
        // from a synchronization run.
        draft.isUserSyncEnabled = false;
        auto admin = m_bed.login(QStringLiteral("admin"));
        QVERIFY(admin);
        m_admin = std::move(admin);
        QVERIFY(setDirectoryOptions(draft.options(), true));

        auto user = m_bed.connect();
        QVERIFY(user);
        user->send(LoginRequest(user->nextRequestId(), QStringLiteral("dave"), kPassPhrase,
                                ClientType::LinuxDesktop, QString(), false));
        // The options may be saved only once the login has reached the directory; saved earlier,
        // they would not meet a waiting login. This call blocks the test, but the server is a
        // separate process and carries on.
        QVERIFY(silentDirectory.waitForNewConnection(30000));
        // The new base DN makes the second save a real change, while the flag false keeps the
        // password stored by the first.
        draft.baseDn = QStringLiteral("ou=people,dc=example,dc=org");
        QVERIFY(setDirectoryOptions(draft.options(), false));
        // The silent directory still hasn't replied, so this answer is brought about by the save.
        // The user is told that the directory is unavailable and not that the password is wrong.
        const auto response = take<LoginResponse>(*user, NetworkMessageType::LoginResponse);
        QVERIFY(response);
        QCOMPARE(response->status(),
                 LoginResponseStatus(LoginResponseStatus::DirectoryServerUnavailableError));
    }
};

QTEST_GUILESS_MAIN(TestTlsAndDirectoryOptions)
#include "tst_tls_and_directory_options.moc"

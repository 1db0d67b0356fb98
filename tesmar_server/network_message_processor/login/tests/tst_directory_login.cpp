#include "dao/server_property_dao.h"
#include "dao/user_dao.h"
#include "directory/tests/directory_test_directory.h"
#include "messages/connection/login_request.h"
#include "messages/connection/login_response.h"
#include "messages/connection/ping_request.h"
#include "messages/connection/ping_response.h"
#include "records/server_property.h"
#include "slapd_server.h"
#include "storage_impl.h"
#include "tests/server_test_bed.h"
#include "wait_until.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

#include <map>
#include <memory>

using namespace client_server_protocol;
using directory_test::OptionsDraft;
using directory_test::personLdif;
using processor_test::kPassword;
using processor_test::ServerTestBed;
using processor_test::take;
using test_support::NativeTestClient;
using test_support::SlapdServer;

namespace {

const QString kDirectoryPassword = QStringLiteral("Dir-Pw-3Hq!Heron-77120");
const QString kWrongPassword = QStringLiteral("Wrong-Dir-Pw-9021?Finch");
const QString kWrongAdminPassword = QStringLiteral("Wrong-Admin-Pw-4471#Wren");

// The login routine's own limit.
constexpr int kRoutineTimeLimitMillis = 30000;

// Which directory options a server runs with.
enum class Setup {
    Good,
    WrongAdminPassword,
    MissingBase,
    DisconnectingSearch,
    Unreachable,
    Silent
};

SlapdServer::Options slapdOptions()
{
    SlapdServer::Options options;
    options.allowUnauthenticatedBind = true;
    options.errorEntries = true;
    return options;
}

bool isSameUser(const User &a, const User &b)
{
    return a.toString() == b.toString() && a.passwordHash() == b.passwordHash();
}

// A loopback port on which nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

Q_DECLARE_METATYPE(Setup)

// Logins with directory credentials, through a running server and the real directory.
class TestDirectoryLogin : public QObject
{
    Q_OBJECT

private:
    SlapdServer m_directory{slapdOptions()};
    // Takes connections and never answers.
    QTcpServer m_silentDirectory;
    std::map<Setup, std::unique_ptr<ServerTestBed>> m_beds;

    OptionsDraft draft(Setup setup) const
    {
        OptionsDraft draft = directory_test::draftFor(m_directory, m_directory.suffix());
        // The logins alone change users here.
        draft.isUserSyncEnabled = false;
        draft.mapping = directory_test::fieldMapping(
            {{UserPropertyKey::FirstName, QStringLiteral("givenName")}});
        switch (setup) {
        case Setup::Good:
            break;
        case Setup::WrongAdminPassword:
            draft.adminPassword = kWrongAdminPassword;
            break;
        case Setup::MissingBase:
            draft.baseDn = QStringLiteral("ou=gone,") + m_directory.suffix();
            break;
        case Setup::DisconnectingSearch:
            draft.baseDn = m_directory.disconnectingSearchBase();
            break;
        case Setup::Unreachable:
            draft.hostPort = HostPort(SlapdServer::host(), closedPort());
            break;
        case Setup::Silent:
            draft.hostPort = HostPort(SlapdServer::host(), m_silentDirectory.serverPort());
            break;
        }
        return draft;
    }

    // A running server of the setup, with the local-only user carol.
    ServerTestBed *bed(Setup setup)
    {
        std::unique_ptr<ServerTestBed> &bed = m_beds[setup];
        if (bed == nullptr) {
            bed = std::make_unique<ServerTestBed>();
            {
                StorageImpl storage(bed->process().databasePath());
                storage.serverPropertyDao()->insertOrReplaceServerProperty(
                    ServerProperty::fromDirectoryServerOptions(draft(setup).options()));
                storage.userDao()->insertOrReplaceUser(
                    User(storage.userDao()->nextUserId(), QStringLiteral("carol"),
                         User::calculatePasswordHash(kPassword), UserStatus::Active, false,
                         UserProperties(), 1, 1));
            }
            if (!bed->start())
                bed.reset();
        }
        return bed.get();
    }

    User storedUser(Setup setup, const QString &userName)
    {
        return StorageImpl(bed(setup)->process().databasePath())
            .userDao()
            ->findUserByUserName(userName);
    }

    // The login's one answer; null when none came or a second one follows.
    std::unique_ptr<LoginResponse>
    loginOnce(Setup setup, const QString &userName, const QString &password,
              int timeoutMillis = NativeTestClient::defaultTimeoutMillis,
              const QHostAddress &localAddress = QHostAddress())
    {
        ServerTestBed *server = bed(setup);
        if (server == nullptr)
            return nullptr;
        auto client = server->connect(true, localAddress);
        if (client == nullptr)
            return nullptr;
        auto response =
            client->login(userName, password, ClientType::LinuxDesktop, QString(), timeoutMillis);
        // Whatever the routine still had to say would come before the ping's answer.
        client->send(PingRequest(client->nextRequestId(), 0, 0));
        if (!take<PingResponse>(*client, NetworkMessageType::PingResponse) ||
            client->takeMessage(NetworkMessageType::LoginResponse, 0) != nullptr)
            return nullptr;
        return response;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_directory.start(), qPrintable(m_directory.errorString()));
        QVERIFY(m_silentDirectory.listen(QHostAddress::LocalHost));
        const QString people = QStringLiteral("ou=people,") + m_directory.suffix();
        const QString others = QStringLiteral("ou=others,") + m_directory.suffix();
        const QString password = QStringLiteral("userPassword: ") +
                                 SlapdServer::passwordHash(kDirectoryPassword) +
                                 QStringLiteral("\n");
        QVERIFY2(m_directory.addLdif(
                     directory_test::organizationalUnitLdif(people) +
                     directory_test::organizationalUnitLdif(others) +
                     personLdif(people, QStringLiteral("uid=Alice"), QStringLiteral("Alice"),
                                QStringLiteral("Able"),
                                password + QStringLiteral("givenName: Alice\n")) +
                     personLdif(people, QStringLiteral("uid=Carol"), QStringLiteral("Carol"),
                                QStringLiteral("Cole"), password) +
                     personLdif(people, QStringLiteral("uid=erin"), QStringLiteral("erin"),
                                QStringLiteral("Eade"), password) +
                     personLdif(people, QStringLiteral("uid=twin"), QStringLiteral("twin"),
                                QStringLiteral("One"), password) +
                     personLdif(others, QStringLiteral("uid=twin"), QStringLiteral("twin"),
                                QStringLiteral("Two"), password)),
                 qPrintable(m_directory.errorString()));
    }

    void cleanupTestCase()
    {
        for (const auto &[setup, bed] : m_beds) {
            const QString output = bed->process().output();
            for (const QString &secret : {kDirectoryPassword, kWrongPassword, kWrongAdminPassword,
                                          m_directory.rootPassword(), kPassword})
                QVERIFY2(!output.contains(secret), qPrintable(secret));
        }
    }

    // The first login creates the local user, lower-cased and marked as a directory user;
    // either letter case logs in to it afterwards.
    void directoryLogin()
    {
        const auto first = loginOnce(Setup::Good, QStringLiteral("Alice"), kDirectoryPassword);
        QVERIFY(first);
        QCOMPARE(first->status(), LoginResponseStatus(LoginResponseStatus::Success));
        QVERIFY(!first->userSessionId().isEmpty());

        // The server commits its writes just after it answers.
        QVERIFY(test_support::waitUntil(
            [&] { return !storedUser(Setup::Good, QStringLiteral("alice")).isNull(); }));
        const User alice = storedUser(Setup::Good, QStringLiteral("alice"));
        QCOMPARE(alice.userId(), first->userId());
        QVERIFY(alice.properties().isUserFromDirectoryServer());
        QCOMPARE(alice.properties().firstName(), QStringLiteral("Alice"));
        QVERIFY(User::checkPassword(kDirectoryPassword, alice.passwordHash()));

        const auto second = loginOnce(Setup::Good, QStringLiteral("alice"), kDirectoryPassword);
        QVERIFY(second);
        QCOMPARE(second->status(), LoginResponseStatus(LoginResponseStatus::Success));
        QCOMPARE(second->userId(), first->userId());
        // An unchanged entry leaves the local user as it was.
        QVERIFY(isSameUser(storedUser(Setup::Good, QStringLiteral("alice")), alice));

        const auto refused = loginOnce(Setup::Good, QStringLiteral("alice"), kWrongPassword);
        QVERIFY(refused);
        QCOMPARE(refused->status(),
                 LoginResponseStatus(LoginResponseStatus::DirectoryServerInvalidCredentialsError));
        QVERIFY(isSameUser(storedUser(Setup::Good, QStringLiteral("alice")), alice));
    }

    // A local-only user logs in locally while the directory is enabled, and a directory entry
    // of the same name in other letters does not take the account over.
    void localOnlyUser()
    {
        const auto local = loginOnce(Setup::Good, QStringLiteral("carol"), kPassword);
        QVERIFY(local);
        QCOMPARE(local->status(), LoginResponseStatus(LoginResponseStatus::Success));

        const auto other = loginOnce(Setup::Good, QStringLiteral("Carol"), kDirectoryPassword);
        QVERIFY(other);
        QCOMPARE(other->status(), LoginResponseStatus(LoginResponseStatus::NoSuchUserError));
        const User carol = storedUser(Setup::Good, QStringLiteral("carol"));
        QVERIFY(!carol.properties().isUserFromDirectoryServer());
        QVERIFY(User::checkPassword(kPassword, carol.passwordHash()));
    }

    void refused_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<LoginResponseStatus>("status");
        QTest::newRow("wrong password")
            << Setup::Good << "Alice" << kWrongPassword
            << LoginResponseStatus(LoginResponseStatus::DirectoryServerInvalidCredentialsError);
        // The directory would take the empty password as an unauthenticated bind.
        QTest::newRow("empty password")
            << Setup::Good << "Alice" << QString()
            << LoginResponseStatus(LoginResponseStatus::DirectoryServerInvalidCredentialsError);
        QTest::newRow("unknown name") << Setup::Good << "nobody" << kDirectoryPassword
                                      << LoginResponseStatus(LoginResponseStatus::NoSuchUserError);
        QTest::newRow("two matching entries")
            << Setup::Good << "twin" << kDirectoryPassword
            << LoginResponseStatus(LoginResponseStatus::DirectoryServerDuplicateUsersError);
        QTest::newRow("wrong administrator password")
            << Setup::WrongAdminPassword << "Alice" << kDirectoryPassword
            << LoginResponseStatus(LoginResponseStatus::DirectoryServerMisconfigurationError);
        QTest::newRow("missing search base")
            << Setup::MissingBase << "Alice" << kDirectoryPassword
            << LoginResponseStatus(LoginResponseStatus::DirectoryServerUserSearchError);
        QTest::newRow("directory unreachable")
            << Setup::Unreachable << "Alice" << kDirectoryPassword
            << LoginResponseStatus(LoginResponseStatus::DirectoryServerUnavailableError);
    }

    // One answer without a session; no local user is made.
    void refused()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(LoginResponseStatus, status);
        const auto response = loginOnce(setup, userName, password);
        QVERIFY(response);
        QCOMPARE(response->status(), status);
        QVERIFY(response->userSessionId().isEmpty());
        QCOMPARE(response->userId(), qint64(-1));
        if (setup != Setup::Good)
            QVERIFY(storedUser(setup, userName.toLower()).isNull());
    }

    // Refusals of the directory are slowed like local ones, and a success clears the count.
    // Each client comes from an address of its own.
    void failedLoginsSlowed()
    {
        const auto login = [this](const QString &password, const char *address, qint64 *millis) {
            QElapsedTimer elapsed;
            elapsed.start();
            const auto response = loginOnce(Setup::Good, QStringLiteral("erin"), password,
                                            NativeTestClient::defaultTimeoutMillis,
                                            QHostAddress(QString::fromLatin1(address)));
            *millis = elapsed.elapsed();
            return response ? response->status()
                            : LoginResponseStatus(LoginResponseStatus::UnknownError);
        };
        const LoginResponseStatus invalid =
            LoginResponseStatus::DirectoryServerInvalidCredentialsError;
        qint64 millis = 0;
        for (int i = 0; i < 5; ++i)
            QCOMPARE(login(kWrongPassword, "127.0.0.21", &millis), invalid);
        QCOMPARE(login(kWrongPassword, "127.0.0.22", &millis), invalid);
        QVERIFY2(millis >= 500, qPrintable(QString::number(millis)));
        QCOMPARE(login(kDirectoryPassword, "127.0.0.23", &millis),
                 LoginResponseStatus(LoginResponseStatus::Success));
        QCOMPARE(login(kWrongPassword, "127.0.0.24", &millis), invalid);
        QVERIFY2(millis < 500, qPrintable(QString::number(millis)));
    }

    // A directory that never answers the bind: the login gives up by itself.
    void directoryNeverAnswers()
    {
        const auto response = loginOnce(Setup::Silent, QStringLiteral("Alice"), kDirectoryPassword,
                                        kRoutineTimeLimitMillis * 3);
        QVERIFY(response);
        QCOMPARE(response->status(),
                 LoginResponseStatus(LoginResponseStatus::DirectoryServerUnavailableError));
    }

    // The search fails with its connection: the login answers once.
    void adminConnectionDrops()
    {
        const auto response =
            loginOnce(Setup::DisconnectingSearch, QStringLiteral("Alice"), kDirectoryPassword);
        QVERIFY(response);
        QVERIFY2(response->status() == LoginResponseStatus::DirectoryServerUnavailableError ||
                     response->status() == LoginResponseStatus::DirectoryServerUserSearchError,
                 qPrintable(response->status().name()));
    }
};

QTEST_GUILESS_MAIN(TestDirectoryLogin)
#include "tst_directory_login.moc"

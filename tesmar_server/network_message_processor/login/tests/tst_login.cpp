#include "messages/connection/init_connection_request.h"
#include "messages/connection/init_connection_response.h"
#include "messages/connection/login_request.h"
#include "messages/connection/login_response.h"
#include "messages/connection/ping_request.h"
#include "messages/connection/ping_response.h"
#include "messages/connection/udp_crypt_key_changed_event.h"
#include "tests/server_test_bed.h"
#include "wait_until.h"

#include <QElapsedTimer>
#include <QtTest>

#include <vector>

using namespace client_server_protocol;
using processor_test::bindConnection;
using processor_test::kPassword;
using processor_test::ServerTestBed;
using processor_test::take;
using test_support::NativeTestClient;
using test_support::waitUntil;

namespace {

const QString kWrongPassword = QStringLiteral("Wrong-Pw-5512?Osprey");

} // namespace

// Logins against the local database, through a running server.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bed.addUser(1, QStringLiteral("alice"));
        m_bed.addUser(2, QStringLiteral("suspended"), false, UserStatus::Suspended);
        m_bed.addUser(3, QStringLiteral("target"));
        for (int i = 0; i < kConcurrentLogins; ++i)
            m_bed.addUser(100 + i, QStringLiteral("user%1").arg(i));
        QVERIFY(m_bed.start());
    }

    void cleanupTestCase()
    {
        const QString output = m_bed.process().output();
        QVERIFY(!output.contains(kPassword));
        QVERIFY(!output.contains(kWrongPassword));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<LoginResponseStatus>("status");
        QTest::newRow("unknown name")
            << "nobody" << kPassword << LoginResponseStatus(LoginResponseStatus::NoSuchUserError);
        QTest::newRow("name in another letter case")
            << "Alice" << kPassword << LoginResponseStatus(LoginResponseStatus::NoSuchUserError);
        QTest::newRow("wrong password")
            << "alice" << kWrongPassword
            << LoginResponseStatus(LoginResponseStatus::InvalidPasswordError);
        QTest::newRow("empty password")
            << "alice" << QString()
            << LoginResponseStatus(LoginResponseStatus::InvalidPasswordError);
        QTest::newRow("suspended")
            << "suspended" << kPassword
            << LoginResponseStatus(LoginResponseStatus::AccountIsNotActiveError);
    }

    // No session, user id -1; the connection stays unbound.
    void refused()
    {
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(LoginResponseStatus, status);
        auto client = m_bed.connect();
        QVERIFY(client);
        const auto response = client->login(userName, password);
        QVERIFY(response);
        QCOMPARE(response->status(), status);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        QVERIFY(response->userSessionId().isEmpty());
        QCOMPARE(response->userId(), -1);
        QVERIFY(!response->isCloudModeEnabled());
        QCOMPARE(bindConnection(*client, QByteArray(32, 'x')),
                 InitConnectionResponse::NoSuchUserSessionError);
    }

    // The answer first, then the session's UDP key on the connection.
    void success()
    {
        auto client = m_bed.connect();
        QVERIFY(client);
        client->send(LoginRequest(41, QStringLiteral("alice"), kPassword, ClientType::Windows,
                                  QString(), false));
        const auto response = take<LoginResponse>(*client, NetworkMessageType::LoginResponse);
        QVERIFY(response);
        QCOMPARE(response->requestId(), 41);
        QCOMPARE(response->status(), LoginResponseStatus::Success);
        QCOMPARE(response->userSessionId().size(), 32);
        QCOMPARE(response->userId(), 1);
        QVERIFY(!response->isCloudModeEnabled());
        const auto key =
            take<UdpCryptKeyChangedEvent>(*client, NetworkMessageType::UdpCryptKeyChangedEvent);
        QVERIFY(key);
        QCOMPARE(key->udpCryptKey().size(), 32);
        QCOMPARE(bindConnection(*client, response->userSessionId()),
                 InitConnectionResponse::Success);
    }

    void sessions_data()
    {
        QTest::addColumn<ClientType>("firstType");
        QTest::addColumn<QString>("firstToken");
        QTest::addColumn<ClientType>("secondType");
        QTest::addColumn<QString>("secondToken");
        QTest::addColumn<bool>("isShared");
        const ClientType android = ClientType::Android;
        QTest::newRow("two desktops") << ClientType(ClientType::Windows) << QString()
                                      << ClientType(ClientType::Windows) << QString() << false;
        QTest::newRow("one Android device") << android << "token-a" << android << "token-a" << true;
        QTest::newRow("two Android devices")
            << android << "token-a" << android << "token-b" << false;
        QTest::newRow("Android without tokens") << android << "" << android << "" << true;
        QTest::newRow("Android and iOS with one token")
            << android << "token-a" << ClientType(ClientType::iOS) << "token-a" << false;
    }

    // Only a mobile device that logs in again keeps its session.
    void sessions()
    {
        QFETCH(ClientType, firstType);
        QFETCH(QString, firstToken);
        QFETCH(ClientType, secondType);
        QFETCH(QString, secondToken);
        QFETCH(bool, isShared);
        QByteArray first;
        QByteArray second;
        auto firstClient = m_bed.login(QStringLiteral("alice"), firstType, firstToken, &first);
        auto secondClient = m_bed.login(QStringLiteral("alice"), secondType, secondToken, &second);
        QVERIFY(firstClient && secondClient);
        QCOMPARE(first == second, isShared);
    }

    // The connection keeps its first session; the second one, which no connection can reach,
    // is gone. A mobile session with a device token stays for its device.
    void secondLoginOnABoundConnection()
    {
        QByteArray first;
        auto client =
            m_bed.login(QStringLiteral("alice"), ClientType::LinuxDesktop, QString(), &first);
        QVERIFY(client);
        const auto desktop = client->login(QStringLiteral("alice"), kPassword);
        QVERIFY(desktop);
        QCOMPARE(desktop->status(), LoginResponseStatus::Success);
        QVERIFY(desktop->userSessionId() != first);
        const auto phone = client->login(QStringLiteral("alice"), kPassword, ClientType::iOS,
                                         QStringLiteral("phone-token"));
        QVERIFY(phone);
        QCOMPARE(phone->status(), LoginResponseStatus::Success);

        QCOMPARE(bindConnection(*client, first), InitConnectionResponse::Success);
        auto other = m_bed.connect();
        QVERIFY(other);
        QCOMPARE(bindConnection(*other, desktop->userSessionId()),
                 InitConnectionResponse::NoSuchUserSessionError);
        QCOMPARE(bindConnection(*other, phone->userSessionId()), InitConnectionResponse::Success);
    }

    // The password checks run beside the event loop: pings on another connection stay quick
    // while the logins are worked through.
    void concurrentLogins()
    {
        std::vector<std::unique_ptr<NativeTestClient>> clients;
        for (int i = 0; i < kConcurrentLogins; ++i) {
            clients.push_back(m_bed.connect());
            QVERIFY(clients.back());
        }
        auto pinger = m_bed.connect();
        QVERIFY(pinger);

        for (int i = 0; i < kConcurrentLogins; ++i) {
            clients[i]->send(LoginRequest(1, QStringLiteral("user%1").arg(i), kPassword,
                                          ClientType::LinuxDesktop, QString(), false));
        }
        QElapsedTimer elapsed;
        elapsed.start();
        qint64 slowestPingMillis = 0;
        int answered = 0;
        int pings = 0;
        while (answered < kConcurrentLogins && elapsed.elapsed() < 120000) {
            QElapsedTimer roundTrip;
            roundTrip.start();
            pinger->send(PingRequest(++pings, 0, 0));
            QVERIFY(take<PingResponse>(*pinger, NetworkMessageType::PingResponse));
            slowestPingMillis = qMax(slowestPingMillis, roundTrip.elapsed());
            answered = 0;
            for (const auto &client : clients)
                answered += client->payloadCount() > 0 ? 1 : 0;
        }
        const qint64 loginsMillis = elapsed.elapsed();
        qInfo() << kConcurrentLogins << "logins answered in" << loginsMillis << "ms;" << pings
                << "pings meanwhile, the slowest in" << slowestPingMillis << "ms";
        for (const auto &client : clients) {
            const auto response = take<LoginResponse>(*client, NetworkMessageType::LoginResponse);
            QVERIFY(response);
            QCOMPARE(response->status(), LoginResponseStatus::Success);
        }
        // Key derivation on the event loop would hold a ping for about as long as all the
        // logins; a loaded machine slows both alike, so the bound follows the logins' time.
        QVERIFY2(slowestPingMillis < qMax<qint64>(500, loginsMillis / 4),
                 qPrintable(QString::number(slowestPingMillis)));
    }

    // After five failures of a name or from an address the refusals wait, longer each time,
    // while the connection's other requests are answered; other users are not slowed, and a
    // success clears the name's count. Each client comes from an address of its own.
    void failedLoginsSlowed()
    {
        const auto from = [this](const char *address) {
            return m_bed.connect(true, QHostAddress(QString::fromLatin1(address)));
        };
        // The status, and the answer's time in *millis.
        const auto login = [](NativeTestClient &client, const QString &userName,
                              const QString &password, qint64 *millis = nullptr) {
            QElapsedTimer elapsed;
            elapsed.start();
            const auto response = client.login(userName, password);
            if (millis != nullptr)
                *millis = elapsed.elapsed();
            return response ? response->status()
                            : LoginResponseStatus(LoginResponseStatus::UnknownError);
        };
        const LoginResponseStatus invalid = LoginResponseStatus::InvalidPasswordError;
        const QString target = QStringLiteral("target");
        auto attacker = from("127.0.0.2");
        QVERIFY(attacker);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(login(*attacker, target, kWrongPassword), invalid);

        QElapsedTimer elapsed;
        elapsed.start();
        attacker->send(LoginRequest(attacker->nextRequestId(), target, kWrongPassword,
                                    ClientType::LinuxDesktop, QString(), false));
        attacker->send(PingRequest(attacker->nextRequestId(), 0, 0));
        QVERIFY(take<PingResponse>(*attacker, NetworkMessageType::PingResponse));
        QCOMPARE(attacker->payloadCount(), 0);
        const auto delayed = take<LoginResponse>(*attacker, NetworkMessageType::LoginResponse);
        QVERIFY(delayed);
        QCOMPARE(delayed->status(), invalid);
        QVERIFY2(elapsed.elapsed() >= 500, qPrintable(QString::number(elapsed.elapsed())));

        // The name's count from another address, the address's for another name.
        qint64 millis = 0;
        auto second = from("127.0.0.3");
        QVERIFY(second);
        QCOMPARE(login(*second, target, kWrongPassword, &millis), invalid);
        QVERIFY2(millis >= 1000, qPrintable(QString::number(millis)));
        QCOMPARE(login(*attacker, QStringLiteral("nobody"), kWrongPassword, &millis),
                 LoginResponseStatus(LoginResponseStatus::NoSuchUserError));
        QVERIFY2(millis >= 1000, qPrintable(QString::number(millis)));

        auto other = from("127.0.0.4");
        QVERIFY(other);
        QCOMPARE(login(*other, QStringLiteral("alice"), kWrongPassword, &millis), invalid);
        QVERIFY2(millis < 500, qPrintable(QString::number(millis)));
        QCOMPARE(login(*other, target, kPassword, &millis),
                 LoginResponseStatus(LoginResponseStatus::Success));
        QVERIFY2(millis < 500, qPrintable(QString::number(millis)));
        auto third = from("127.0.0.5");
        QVERIFY(third);
        QCOMPARE(login(*third, target, kWrongPassword, &millis), invalid);
        QVERIFY2(millis < 500, qPrintable(QString::number(millis)));
    }

    void cloudModeFlagInEveryAnswer()
    {
        ServerTestBed cloud;
        cloud.addUser(1, QStringLiteral("alice"));
        QVERIFY(cloud.start({QStringLiteral("--cloud")}));
        auto client = cloud.connect();
        QVERIFY(client);
        for (const QString &password : {kWrongPassword, kPassword}) {
            const auto response = client->login(QStringLiteral("alice"), password);
            QVERIFY(response);
            QVERIFY(response->isCloudModeEnabled());
        }
    }

private:
    static constexpr int kConcurrentLogins = 200;
    ServerTestBed m_bed;
};

QTEST_GUILESS_MAIN(TestLogin)
#include "tst_login.moc"

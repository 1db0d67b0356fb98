/*
 * Checks the push options and the test push at two depths. The first tests use a server whose
 * pushes are recorded in a list, so they can look at title, body and token of each push. The last
 * test builds a second server with a real push sender and points it at a local HTTP/2 service, so
 * it sees what leaves the server. In both, requests come from a desktop client of administrator 1,
 * and sorted device tokens are compared because the order of sending does not matter.
 */
#include "http2_test_server.h"
#include "messages/server_administration/push_notification_options_request.h"
#include "messages/server_administration/push_notification_options_response.h"
#include "messages/server_administration/set_push_notification_options_request.h"
#include "messages/server_administration/set_push_notification_options_response.h"
#include "messages/server_administration/test_push_notification_request.h"
#include "messages/server_administration/test_push_notification_response.h"
#include "test_certificates.h"
#include "tests/fan_out_processor_bed.h"
#include "tests/server_test_bed.h"

#include <QtTest>

using namespace client_server_protocol;
using processor_test::ask;
using processor_test::errorText;
using test_support::Http2TestServer;

namespace {

// Device tokens are hexadecimal for the iOS service.
const QString adminPhone = QStringLiteral("a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1");
const QString bobAndroid = QStringLiteral("b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2");
const QString bobIos = QStringLiteral("c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3");

// Token requests go to a path of their own, so that deliveredTokens() can tell them from pushes
// arriving at the same service.
const QByteArray tokenServicePath = "/push-tokens";

// The device tokens of the pushes the service has received so far (token requests left out),
// sorted.
QStringList deliveredTokens(const Http2TestServer &service)
{
    const QByteArray apnsPath = "/3/device/";
    QStringList tokens;
    // The two platforms carry the token in different places. A push to "/3/device/c3c3..." has it
    // in the path after the 10 characters of the prefix; the other kind has it in the JSON body
    // under message and token. A body without that field adds an empty string, which then shows up
    // as a difference in the comparison.
    for (const Http2TestServer::RecordedRequest &request : service.requests()) {
        if (request.path.startsWith(apnsPath))
            tokens.append(QString::fromLatin1(request.path.mid(apnsPath.size())));
        else if (!request.path.startsWith(tokenServicePath))
            tokens.append(QJsonDocument::fromJson(request.body)["message"]["token"].toString());
    }
    tokens.sort();
    return tokens;
}

bool waitForTokens(const Http2TestServer &service, int count)
{
    // The wait keeps the event loop running, which the in-process server needs to make progress.
    // It ends at count or more, so a surplus push does not hang the test but fails the exact
    // comparison that follows. After 30 seconds it returns false.
    return QTest::qWaitFor([&] { return deliveredTokens(service).size() >= count; }, 30000);
}

} // namespace

// The push options and test pushes through an in-process server whose pushes are recorded.
// Administrator 1 asks from a desktop and has a phone; user 2 has two phones and a desktop.
class TestPushOptionsHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bed.addUser(1, QStringLiteral("alice"), true);
        m_bed.addUser(2, QStringLiteral("bob"));
        m_admin = m_bed.connectClient(m_bed.createSession(1));
        QVERIFY(m_admin.connection);
        // With the two desktops there are five sessions, three of which have a device token; these
        // three are the most a test push can reach.
        m_bed.createSession(1, ClientType::Android, QStringLiteral("tok-1-android"));
        m_bed.createSession(2, ClientType::Android, QStringLiteral("tok-2-android"));
        m_bed.createSession(2, ClientType::iOS, QStringLiteral("tok-2-ios"));
        m_bed.createSession(2);
    }

    // Enabled on a fresh server; stored as sent.
    void options()
    {
        test_support::NativeTestClient &client = *m_admin.client;
        const auto fresh = ask<PushNotificationOptionsResponse>(
            client, PushNotificationOptionsRequest(client.nextRequestId()));
        QVERIFY(fresh);
        QVERIFY(fresh->pushNotificationOptions().isPushNotificationsEnabled());
        // Pushes stay disabled in m_bed after this test, and Qt Test runs the slots in the order
        // they are declared. testPush() still expects its pushes in the recorded list, so that
        // list is filled whatever this option says; the effect of the option is tested in
        // deliveredOnlyWhenEnabled().
        QCOMPARE(errorText(ask<SetPushNotificationOptionsResponse>(
                     client, SetPushNotificationOptionsRequest(client.nextRequestId(),
                                                               PushNotificationOptions(false)))),
                 QString());
        const auto read = ask<PushNotificationOptionsResponse>(
            client, PushNotificationOptionsRequest(client.nextRequestId()));
        QVERIFY(read);
        QVERIFY(!read->pushNotificationOptions().isPushNotificationsEnabled());
    }

    void testPush_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("sender only") << 0 << QStringList{"tok-1-android"};
        // The lists must be written in sorted order, since testPush() sorts what was sent but not
        // what is expected.
        const QStringList all{"tok-1-android", "tok-2-android", "tok-2-ios"};
        QTest::newRow("all users") << 1 << all;
        // The value 2 is expected to act like 1: a push to every session with a token, not an
        // error.
        QTest::newRow("unknown target") << 2 << all;
    }

    // One push per session with a device token, answered NoError.
    void testPush()
    {
        QFETCH(int, target);
        QFETCH(QStringList, tokens);
        test_support::NativeTestClient &client = *m_admin.client;
        // The recorded list lives as long as m_bed. Without clearing it, the second row would find
        // the 1 push of the first row plus its own 3.
        m_bed.pushes().textMessages.clear();
        QCOMPARE(errorText(ask<TestPushNotificationResponse>(
                     client, TestPushNotificationRequest(client.nextRequestId(),
                                                         TestPushNotificationTarget(target)))),
                 QString());
        // The list is read right after the answer, without waiting, so the test relies on the
        // server handing over the pushes before it answers.
        QStringList sent;
        for (const TextMessagePushNotification &push : m_bed.pushes().textMessages) {
            sent.append(push.clientDeviceToken());
            QCOMPARE(push.title(), QStringLiteral("Test Notification"));
            QCOMPARE(push.body(), QStringLiteral("This is test push notification"));
            QCOMPARE(push.roomId(), qint64(-1));
        }
        sent.sort();
        QCOMPARE(sent, tokens);
    }

    // Through the push sender the server makes from its environment, against local push
    // services: delivered while enabled; nothing delivered, and still NoError, while disabled.
    void deliveredOnlyWhenEnabled()
    {
        QTemporaryDir folder;
        test_support::TestCertificates certificates;
        QVERIFY(folder.isValid() && certificates.create(folder.path()));
        // One service for both platforms and the token requests, which it answers with no
        // tokens: the pushes go out without authorization.
        Http2TestServer services;
        QVERIFY(services.start(certificates.certificatePath(), certificates.keyPath()));
        // The service shows a certificate issued for this test, so its authority has to be trusted
        // while the server connects to it; the object holds that trust for the rest of the
        // function.
        const test_support::ScopedTrustedCaCertificates trust({certificates.caCertificate()});
        const QByteArray url = services.baseUrl().toUtf8();
        // The variables are set before inProcess is created, so they are in place whenever the
        // server reads them. One address serves both platforms, and the path or body of a request
        // tells them apart.
        for (const char *name :
             {"TESMAR_APNS_PRODUCTION_URL", "TESMAR_APNS_SANDBOX_URL", "TESMAR_FCM_URL"})
            qputenv(name, url);
        qputenv("TESMAR_IOS_BUNDLE_ID", "org.example.messenger");
        qputenv("TESMAR_FCM_PROJECT_ID", "test-project");
        qputenv("TESMAR_PUSH_TOKEN_SERVICE_URL", url + tokenServicePath);
        InProcessServer inProcess;
        // Declared after inProcess and so destroyed before it: the processor, a child of this
        // object, is gone before the server it points to.
        QObject processorOwner;
        auto *processor = new NetworkMessageProcessor(&inProcess.server(), &processorOwner);
        connect(&inProcess.server(), &TesmarServer::networkMessage, processor,
                &NetworkMessageProcessor::onNetworkMessage);
        StorageCache *storage = inProcess.testEngine().storage();
        storage->userDao()->insertOrReplaceUser(storage_test::testUser(1, "alice", true));
        storage->userDao()->insertOrReplaceUser(storage_test::testUser(2, "bob"));
        UserSessionPool *pool = inProcess.server().userSessionPool();
        const auto phone = [pool](qint64 userId, ClientType clientType, const QString &token) {
            pool->createUserSession(userId, makeUserSessionId(), clientType, token, QString(),
                                    QByteArray(), false);
        };
        // This session has no device token, so it gets no push. The client is bound to it below,
        // which makes user 1 the sender of the test pushes.
        const UserSession *desktop =
            pool->createUserSession(1, makeUserSessionId(), ClientType::LinuxDesktop, QString(),
                                    QString(), QByteArray(), false);
        phone(1, ClientType::Android, adminPhone);
        phone(2, ClientType::Android, bobAndroid);
        phone(2, ClientType::iOS, bobIos);
        test_support::NativeTestClient client;
        QVERIFY(client.connectToServer(QHostAddress::LocalHost, inProcess.port()));
        QVERIFY(client.handshake());
        // The connection is bound to the session only after the handshake, and the option and push
        // requests follow once it acts for the administrator.
        QCOMPARE(processor_test::bindConnection(client, desktop->userSessionId()),
                 InitConnectionResponse::Success);
        const auto testPush = [&client](TestPushNotificationTarget target) {
            return errorText(ask<TestPushNotificationResponse>(
                client, TestPushNotificationRequest(client.nextRequestId(), target)));
        };
        const auto setEnabled = [&client](bool isEnabled) {
            return errorText(ask<SetPushNotificationOptionsResponse>(
                client, SetPushNotificationOptionsRequest(client.nextRequestId(),
                                                          PushNotificationOptions(isEnabled))));
        };

        QCOMPARE(testPush(TestPushNotificationTarget::AllUsers), QString());
        QVERIFY(waitForTokens(services, 3));
        QStringList everyPhone{adminPhone, bobAndroid, bobIos};
        everyPhone.sort();
        QCOMPARE(deliveredTokens(services), everyPhone);

        // The record is emptied so that the final comparison covers the disabled round as well as
        // the push after it.
        services.clearRequests();
        QCOMPARE(setEnabled(false), QString());
        QCOMPARE(testPush(TestPushNotificationTarget::AllUsers), QString());
        // Had the sender let the pushes of the disabled round through, they would come before
        // this one on the same connection.
        QCOMPARE(setEnabled(true), QString());
        QCOMPARE(testPush(TestPushNotificationTarget::SenderOnly), QString());
        QVERIFY(waitForTokens(services, 1));
        // The exact list matters, not just the count: had the disabled round been delivered,
        // adminPhone would appear twice, with the tokens of user 2 beside it.
        QCOMPARE(deliveredTokens(services), QStringList{adminPhone});
    }

private:
    processor_test::FanOutProcessorBed m_bed;
    server_core_test::TestClient m_admin;
};

QTEST_GUILESS_MAIN(TestPushOptionsHandlers)
#include "tst_push_options_handlers.moc"

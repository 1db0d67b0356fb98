/*
 * Checks over one client connection that the push options are stored and read back, and that a
 * test push goes to the expected device tokens. initTestCase() builds the users and sessions once,
 * and the later tests share that server and the administrator's connection. Qt runs the slots in
 * declaration order, so options() meets the untouched default and leaves pushes disabled for
 * testPush().
 */
#include "messages/server_administration/push_notification_options_request.h"
#include "messages/server_administration/push_notification_options_response.h"
#include "messages/server_administration/set_push_notification_options_request.h"
#include "messages/server_administration/set_push_notification_options_response.h"
#include "messages/server_administration/test_push_notification_request.h"
#include "messages/server_administration/test_push_notification_response.h"
#include "tests/fan_out_processor_bed.h"
#include "tests/server_test_bed.h"

#include <QtTest>

using namespace client_server_protocol;
using processor_test::ask;
using processor_test::errorText;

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
        // This desktop session gets the only client connection; the sessions below need none, as
        // their pushes are recorded by the bed.
        m_admin = m_bed.connectClient(m_bed.createSession(1));
        QVERIFY(m_admin.connection);
        m_bed.createSession(1, ClientType::Android, QStringLiteral("tok-1-android"));
        m_bed.createSession(2, ClientType::Android, QStringLiteral("tok-2-android"));
        m_bed.createSession(2, ClientType::iOS, QStringLiteral("tok-2-ios"));
        // Created without a token, so no row of testPush_data() expects a push for it.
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
        QCOMPARE(errorText(ask<SetPushNotificationOptionsResponse>(
                     client, SetPushNotificationOptionsRequest(client.nextRequestId(),
                                                               PushNotificationOptions(false)))),
                 QString());
        // A second read proves that false was kept, since the answer to the set request shows only
        // that there was no error.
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
        const QStringList all{"tok-1-android", "tok-2-android", "tok-2-ios"};
        QTest::newRow("all users") << 1 << all;
        // The value 2 is cast to TestPushNotificationTarget like the others and is expected to act
        // as 1 does, reaching all three tokens.
        QTest::newRow("unknown target") << 2 << all;
    }

    // One push per session with a device token, answered NoError.
    void testPush()
    {
        QFETCH(int, target);
        QFETCH(QStringList, tokens);
        test_support::NativeTestClient &client = *m_admin.client;
        // The record outlives a row, so without clearing it the second row would also count the
        // token sent in the first.
        m_bed.pushes().textMessages.clear();
        QCOMPARE(errorText(ask<TestPushNotificationResponse>(
                     client, TestPushNotificationRequest(client.nextRequestId(),
                                                         TestPushNotificationTarget(target)))),
                 QString());
        QStringList sent;
        for (const TextMessagePushNotification &push : m_bed.pushes().textMessages) {
            sent.append(push.clientDeviceToken());
            QCOMPARE(push.title(), QStringLiteral("Test Notification"));
            QCOMPARE(push.body(), QStringLiteral("This is test push notification"));
            QCOMPARE(push.roomId(), qint64(-1));
        }
        // The rows list their tokens in ascending order, so sorting makes the check independent of
        // the sending order, while a duplicate push would still fail it.
        sent.sort();
        QCOMPARE(sent, tokens);
    }

private:
    processor_test::FanOutProcessorBed m_bed;
    server_core_test::TestClient m_admin;
};

QTEST_GUILESS_MAIN(TestPushOptionsHandlers)
#include "tst_push_options_handlers.moc"

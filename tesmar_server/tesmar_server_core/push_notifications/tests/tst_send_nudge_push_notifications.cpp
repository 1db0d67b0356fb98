#include "push_notifications/send_nudge_push_notifications.h"
#include "server_properties/server_property_engine.h"
#include "tests/server_test_context.h"

#include <QtTest>

using server_core_test::TestServerContext;

class TestSendNudgePushNotifications : public QObject
{
    Q_OBJECT

private slots:
    // Room 10 holds users 1, 2 and 5; user 4 is no member.
    void targetsWithDeviceTokens()
    {
        const auto server = TestServerContext::withManagersAndRoomMates();
        server->createSession(1, ClientType::Android, "sender-phone");
        server->createSession(2, ClientType::Android, "user2-phone");
        server->createSession(2);
        server->createSession(4, ClientType::Android, "user4-phone");
        server->createSession(5, ClientType::iOS, "user5-phone");

        sendNudgePushNotifications(server.get(), 10, 1, FlatSet<qint64>({1, 4, 5, 2}));
        const QList<NudgePushNotification> &pushes =
            server->recordingPushNotificationSender().nudges;

        QStringList tokens;
        for (const NudgePushNotification &push : pushes)
            tokens.append(push.clientDeviceToken());
        tokens.sort();
        QCOMPARE(tokens, (QStringList{"sender-phone", "user2-phone", "user5-phone"}));
        for (const NudgePushNotification &push : pushes) {
            QCOMPARE(push.title(), "user1");
            QCOMPARE(push.body(), "user1 is calling you");
            QCOMPARE(push.userId(), 1);
            QCOMPARE(push.roomId(), 10);
            QCOMPARE(push.serverId(), server->engine()->serverPropertyEngine()->serverId());
        }

        server->recordingPushNotificationSender().clear();
        sendNudgePushNotifications(server.get(), 10, 1, FlatSet<qint64>({4}));
        QVERIFY(pushes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSendNudgePushNotifications)
#include "tst_send_nudge_push_notifications.moc"

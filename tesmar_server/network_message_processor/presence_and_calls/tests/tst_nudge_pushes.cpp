/*
 * Sends one nudge through an in-process server and checks both of its results, the event on an
 * open connection and the pushes handed to the sender. The users, rooms and device tokens are
 * chosen so that each reason for getting no push occurs once.
 */
#include "messages/presence_and_calls/nudge_event.h"
#include "messages/presence_and_calls/send_nudge_request.h"
#include "messages/presence_and_calls/send_nudge_response.h"
#include "tests/fan_out_processor_bed.h"
#include "tests/server_test_bed.h"

#include <QtTest>

using namespace client_server_protocol;
using processor_test::take;

// A nudge pushes to the sessions of nudged members that have a device token, also while one of
// them is connected; an in-process server, to see the pushes handed to the sender.
class TestNudgePushes : public QObject
{
    Q_OBJECT

private slots:
    void pushesToNudgedMembersWithTokens()
    {
        processor_test::FanOutProcessorBed bed;
        for (qint64 userId = 2; userId <= 4; ++userId)
            bed.addUser(userId, QStringLiteral("user%1").arg(userId));
        bed.addMember(2, 10);
        bed.addMember(3, 10);
        // User 4 is in another room, so nudging this user from room 10 must have no effect.
        bed.addMember(4, 20);
        UserSession *sender = bed.createSession(2, ClientType::Android, "token-of-sender");
        // No device token here, so this session can get the event but no push.
        UserSession *desktop = bed.createSession(3);
        bed.createSession(3, ClientType::Android, "token-3-android");
        bed.createSession(3, ClientType::iOS, "token-3-ios");
        bed.createSession(4, ClientType::Android, "token-4-stranger");
        auto senderClient = bed.connectClient(sender);
        auto desktopClient = bed.connectClient(desktop);
        QVERIFY(senderClient.connection && desktopClient.connection);

        // Request 5 nudges users 3 and 4 in room 10.
        senderClient.client->send(SendNudgeRequest(5, 10, FlatSet<qint64>{3, 4}));
        const auto response =
            take<SendNudgeResponse>(*senderClient.client, NetworkMessageType::SendNudgeResponse);
        QVERIFY(response);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        const auto event = take<NudgeEvent>(*desktopClient.client, NetworkMessageType::NudgeEvent);
        QVERIFY(event);
        QCOMPARE(event->senderUserId(), 2);

        QStringList tokens;
        for (const NudgePushNotification &push : bed.pushes().nudges) {
            tokens.append(push.clientDeviceToken());
            // The push names the sender, not the nudged user.
            QCOMPARE(push.userId(), 2);
            QCOMPARE(push.roomId(), 10);
        }
        // Sorted so that the order of sending does not matter.
        tokens.sort();
        // Both mobile sessions of user 3 are pushed to, though the same user's desktop is
        // connected.
        QCOMPARE(tokens, (QStringList{"token-3-android", "token-3-ios"}));
    }
};

QTEST_GUILESS_MAIN(TestNudgePushes)
#include "tst_nudge_pushes.moc"

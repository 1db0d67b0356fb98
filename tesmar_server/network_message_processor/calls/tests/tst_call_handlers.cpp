#include "messages/calls/accept_call_request.h"
#include "messages/calls/accept_call_response.h"
#include "messages/calls/call_accepted_event.h"
#include "messages/calls/call_ended_event.h"
#include "messages/calls/end_call_request.h"
#include "messages/calls/end_call_response.h"
#include "messages/calls/incoming_call_event.h"
#include "messages/notifications/set_push_notification_encryption_key_request.h"
#include "messages/notifications/set_push_notification_encryption_key_response.h"
#include "messages/notifications/set_voip_device_token_request.h"
#include "messages/notifications/set_voip_device_token_response.h"
#include "messages/presence_and_calls/set_user_session_settings_request.h"
#include "messages/presence_and_calls/set_user_session_settings_response.h"
#include "messages/presence_and_calls/start_call_request.h"
#include "messages/presence_and_calls/start_call_response.h"
#include "messages/screen_sharing/key_frame_for_screen_sharing_required_event.h"
#include "messages/screen_sharing/key_frame_for_screen_sharing_required_request.h"
#include "messages/screen_sharing/key_frame_for_screen_sharing_required_response.h"
#include "messages/screen_sharing/remote_control_enabled_event.h"
#include "messages/screen_sharing/screen_video_frame_event.h"
#include "messages/screen_sharing/send_screen_video_frame_request.h"
#include "messages/screen_sharing/send_screen_video_frame_response.h"
#include "messages/screen_sharing/set_remote_control_enabled_request.h"
#include "messages/screen_sharing/set_remote_control_enabled_response.h"
#include "tests/messages_before_answer.h"
#include "tests/server_test_bed.h"

#include <QtTest>

using namespace client_server_protocol;
using processor_test::messagesBeforeAnswer;
using processor_test::NamedClients;
using processor_test::ServerTestBed;
using processor_test::take;
using processor_test::typesBeforeAnswer;
using test_support::NativeTestClient;

using Types = QList<NetworkMessageType>;

namespace {

// The error text of the response of the type to the request just sent; "?" without one.
template <class Response>
QString answerText(NativeTestClient &client, NetworkMessageType type, qint32 requestId)
{
    const auto response = take<Response>(client, type);
    if (!response || response->requestId() != requestId)
        return QStringLiteral("?");
    return response->error().errorText();
}

} // namespace

// Calls, call push tokens, screen frames, key frames and remote control through a running
// server. Users 2 (the caller, two sessions) and 3 (two sessions) and 5 (never logged in) are
// in room 10; user 4 is in no room.
class TestCallHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (qint64 userId = 2; userId <= 5; ++userId)
            m_bed.addUser(userId, QStringLiteral("user%1").arg(userId));
        m_bed.addRoom(10);
        for (const qint64 userId : {2, 3, 5})
            m_bed.addMember(userId, 10);
        QVERIFY(m_bed.start());
        for (const QString &name : QStringList{"2a", "2b", "3a", "3b", "4"}) {
            QVERIFY(m_clients.add(name, m_bed.login(QStringLiteral("user") + name.at(0))));
        }
        QVERIFY(m_clients.drain());
    }

    void cleanup() { QVERIFY(m_clients.drain()); }

    void startCallRefused_data()
    {
        QTest::addColumn<qint64>("calleeUserId");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("not a member")
            << qint64(4) << QStringLiteral("The callee is not a member of the room");
        QTest::newRow("no session")
            << qint64(5) << QStringLiteral("No network connection to the callee");
    }

    // Nothing is rung and nothing is kept.
    void startCallRefused()
    {
        QFETCH(qint64, calleeUserId);
        QFETCH(QString, errorText);
        NativeTestClient &caller = client("2a");
        qint32 requestId = caller.nextRequestId();
        caller.send(StartCallRequest(requestId, QByteArray("call-r"), 10, calleeUserId));
        QCOMPARE(
            answerText<StartCallResponse>(caller, NetworkMessageType::StartCallResponse, requestId),
            errorText);
        QCOMPARE(typesBeforeAnswer(client("4")), Types());
        requestId = client("3a").nextRequestId();
        client("3a").send(AcceptCallRequest(requestId, QByteArray("call-r")));
        QCOMPARE(answerText<AcceptCallResponse>(client("3a"),
                                                NetworkMessageType::AcceptCallResponse, requestId),
                 QStringLiteral("Network connection to the caller was lost"));
        requestId = caller.nextRequestId();
        caller.send(EndCallRequest(requestId, QByteArray("call-r")));
        QCOMPARE(
            answerText<EndCallResponse>(caller, NetworkMessageType::EndCallResponse, requestId),
            QString());
    }

    // Both sessions of the callee ring; the one that answers tells the caller, the other is
    // told the call was answered elsewhere.
    void callAcceptedFromSecondSession()
    {
        NativeTestClient &caller = client("2a");
        const QByteArray callId("call-1");
        qint32 requestId = caller.nextRequestId();
        caller.send(StartCallRequest(requestId, callId, 10, 3));
        QCOMPARE(
            answerText<StartCallResponse>(caller, NetworkMessageType::StartCallResponse, requestId),
            QString());
        for (const char *name : {"3a", "3b"}) {
            const auto event =
                take<IncomingCallEvent>(client(name), NetworkMessageType::IncomingCallEvent);
            QVERIFY(event);
            QCOMPARE(event->callId(), callId);
            QCOMPARE(event->roomId(), 10);
            QCOMPARE(event->callerUserId(), 2);
        }
        requestId = client("3b").nextRequestId();
        client("3b").send(AcceptCallRequest(requestId, callId));
        QCOMPARE(answerText<AcceptCallResponse>(client("3b"),
                                                NetworkMessageType::AcceptCallResponse, requestId),
                 QString());
        const auto accepted =
            take<CallAcceptedEvent>(caller, NetworkMessageType::CallAcceptedEvent);
        QVERIFY(accepted);
        QCOMPARE(accepted->callId(), callId);
        const auto ended = take<CallEndedEvent>(client("3a"), NetworkMessageType::CallEndedEvent);
        QVERIFY(ended);
        QCOMPARE(ended->callId(), callId);
        QCOMPARE(ended->reason(), CallEndReason::AnsweredElsewhere);
        QCOMPARE(typesBeforeAnswer(client("2b")), Types());

        requestId = caller.nextRequestId();
        caller.send(EndCallRequest(requestId, callId));
        QCOMPARE(
            answerText<EndCallResponse>(caller, NetworkMessageType::EndCallResponse, requestId),
            QString());
        const auto remoteEnded =
            take<CallEndedEvent>(client("3b"), NetworkMessageType::CallEndedEvent);
        QVERIFY(remoteEnded);
        QCOMPARE(remoteEnded->callId(), callId);
    }

    void screenFrames_data()
    {
        QTest::addColumn<bool>("isEchoEnabled");
        QTest::addColumn<QStringList>("receivers");
        QTest::newRow("echo off") << false << QStringList{"2b", "3a", "3b"};
        QTest::newRow("echo on") << true << QStringList{"2a", "2b", "3a", "3b"};
    }

    // The user's other session gets the frame either way.
    void screenFrames()
    {
        QFETCH(bool, isEchoEnabled);
        QFETCH(QStringList, receivers);
        NativeTestClient &sender = client("2a");
        sender.send(SetUserSessionSettingsRequest(
            sender.nextRequestId(), UserSessionSettings(false, isEchoEnabled, false)));
        QVERIFY(take<SetUserSessionSettingsResponse>(
            sender, NetworkMessageType::SetUserSessionSettingsResponse));
        const QByteArray frame("\x00\x01frame-bytes", 13);
        const qint32 requestId = sender.nextRequestId();
        sender.send(SendScreenVideoFrameRequest(requestId, 10, frame));
        QCOMPARE(answerText<SendScreenVideoFrameResponse>(
                     sender, NetworkMessageType::SendScreenVideoFrameResponse, requestId),
                 QString());
        const auto events = m_clients.oneEach<ScreenVideoFrameEvent>(
            receivers, NetworkMessageType::ScreenVideoFrameEvent);
        QCOMPARE(events.keys(), receivers);
        for (const ScreenVideoFrameEvent &event : events) {
            QCOMPARE(event.roomId(), 10);
            QCOMPARE(event.screenPublisherUserId(), 2);
            QCOMPARE(event.screenVideoFrameData(), frame);
        }
    }

    void keyFrameRequest()
    {
        NativeTestClient &viewer = client("3a");
        const qint32 requestId = viewer.nextRequestId();
        viewer.send(KeyFrameForScreenSharingRequiredRequest(requestId, 10, 2));
        QCOMPARE(
            answerText<KeyFrameForScreenSharingRequiredResponse>(
                viewer, NetworkMessageType::KeyFrameForScreenSharingRequiredResponse, requestId),
            QString());
        for (const char *name : {"2a", "2b"}) {
            const auto messages = messagesBeforeAnswer(client(name));
            QCOMPARE(messages.size(), size_t(1));
            QVERIFY(messages.front());
            QCOMPARE(messages.front()->type(),
                     NetworkMessageType::KeyFrameForScreenSharingRequiredEvent);
            QCOMPARE(static_cast<const KeyFrameForScreenSharingRequiredEvent &>(*messages.front())
                         .roomId(),
                     10);
        }
        QCOMPARE(typesBeforeAnswer(viewer), Types());
    }

    // Granted and withdrawn again; each time both sessions of the user concerned are told.
    void remoteControl()
    {
        NativeTestClient &sharer = client("2a");
        for (const FlatSet<qint64> &userIds : {FlatSet<qint64>{3}, FlatSet<qint64>()}) {
            const qint32 requestId = sharer.nextRequestId();
            sharer.send(SetRemoteControlEnabledRequest(requestId, 10, userIds));
            QCOMPARE(answerText<SetRemoteControlEnabledResponse>(
                         sharer, NetworkMessageType::SetRemoteControlEnabledResponse, requestId),
                     QString());
            for (const char *name : {"3a", "3b"}) {
                const auto event = take<RemoteControlEnabledEvent>(
                    client(name), NetworkMessageType::RemoteControlEnabledEvent);
                QVERIFY(event);
                QCOMPARE(event->allowerUserId(), 2);
                QCOMPARE(event->roomId(), 10);
                QCOMPARE(event->enabledUserIds(), userIds);
            }
        }
        QCOMPARE(typesBeforeAnswer(client("4")), Types());
    }

    // Stored without an error, twice the same too, and never written to the log.
    void pushTokens()
    {
        NativeTestClient &mobile = client("3a");
        for (int round = 0; round < 2; ++round) {
            qint32 requestId = mobile.nextRequestId();
            mobile.send(SetVoIPDeviceTokenRequest(requestId, QStringLiteral("voip-tok-5e8d0a")));
            QCOMPARE(answerText<SetVoIPDeviceTokenResponse>(
                         mobile, NetworkMessageType::SetVoIPDeviceTokenResponse, requestId),
                     QString());
            requestId = mobile.nextRequestId();
            mobile.send(
                SetPushNotificationEncryptionKeyRequest(requestId, QByteArray("push-key-71c2f9")));
            QCOMPARE(answerText<SetPushNotificationEncryptionKeyResponse>(
                         mobile, NetworkMessageType::SetPushNotificationEncryptionKeyResponse,
                         requestId),
                     QString());
        }
        // A call to the session after the change logs what it logs about the session.
        const qint32 requestId = client("2a").nextRequestId();
        client("2a").send(StartCallRequest(requestId, QByteArray("call-2"), 10, 3));
        QCOMPARE(answerText<StartCallResponse>(client("2a"), NetworkMessageType::StartCallResponse,
                                               requestId),
                 QString());
        client("2a").send(EndCallRequest(client("2a").nextRequestId(), QByteArray("call-2")));
        QVERIFY(take<EndCallResponse>(client("2a"), NetworkMessageType::EndCallResponse));
        const QString output = m_bed.process().output();
        QVERIFY(output.contains(QByteArray("call-2").toHex()));
        for (const QByteArray &secret :
             {QByteArray("voip-tok-5e8d0a"), QByteArray("push-key-71c2f9"),
              QByteArray("voip-tok-5e8d0a").toHex(), QByteArray("push-key-71c2f9").toHex()})
            QVERIFY2(!output.contains(QString::fromLatin1(secret)), secret.constData());
    }

private:
    NativeTestClient &client(const QString &name) { return m_clients(name); }

    ServerTestBed m_bed;
    NamedClients m_clients;
};

QTEST_GUILESS_MAIN(TestCallHandlers)
#include "tst_call_handlers.moc"

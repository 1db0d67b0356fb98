#include "messages/calls/incoming_call_event.h"
#include "messages/presence_and_calls/start_call_request.h"
#include "messages/presence_and_calls/start_call_response.h"
#include "tests/fan_out_processor_bed.h"
#include "tests/server_test_bed.h"

#include <QtTest>

using namespace client_server_protocol;
using processor_test::take;

// Ringing by event and by VoIP push, through an in-process server whose pushes are recorded.
// Users 2 and 3 are in room 10; user 4 is not, and has a mobile session with a token.
class TestCallPushes : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bed = std::make_unique<processor_test::FanOutProcessorBed>();
        for (qint64 userId = 2; userId <= 4; ++userId)
            m_bed->addUser(userId, QStringLiteral("user%1").arg(userId));
        m_bed->addMember(2, 10);
        m_bed->addMember(3, 10);
        m_bed->addMember(4, 20);
        m_bed->createSession(4, ClientType::Android, QStringLiteral("tok-4-stranger"));
        m_caller = m_bed->connectClient(m_bed->createSession(2));
        QVERIFY(m_caller.connection);
    }

    void cleanup() { m_bed.reset(); }

    void call_data()
    {
        QTest::addColumn<qint64>("calleeUserId");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QStringList>("pushTokens");
        QTest::newRow("member") << qint64(3) << QString() << QStringList{"tok-3-android"};
        QTest::newRow("stranger") << qint64(4)
                                  << QStringLiteral("The callee is not a member of the room")
                                  << QStringList();
    }

    // The callee's connected session gets the event, its unconnected mobile session a push.
    void call()
    {
        QFETCH(qint64, calleeUserId);
        QFETCH(QString, errorText);
        QFETCH(QStringList, pushTokens);
        auto desktop = m_bed->connectClient(m_bed->createSession(3));
        QVERIFY(desktop.connection);
        m_bed->createSession(3, ClientType::Android, QStringLiteral("tok-3-android"));

        m_caller.client->send(StartCallRequest(9, QByteArray("call-p"), 10, calleeUserId));
        const auto response =
            take<StartCallResponse>(*m_caller.client, NetworkMessageType::StartCallResponse);
        QVERIFY(response);
        QCOMPARE(response->error().errorText(), errorText);
        QStringList tokens;
        for (const IncomingCallPushNotification &push : m_bed->pushes().incomingCalls) {
            tokens.append(push.clientDeviceToken());
            QCOMPARE(push.callId(), QByteArray("call-p"));
            QCOMPARE(push.calleeUserId(), calleeUserId);
        }
        QCOMPARE(tokens, pushTokens);
        if (errorText.isEmpty()) {
            const auto event =
                take<IncomingCallEvent>(*desktop.client, NetworkMessageType::IncomingCallEvent);
            QVERIFY(event);
            QCOMPARE(event->callId(), QByteArray("call-p"));
        }
    }

private:
    std::unique_ptr<processor_test::FanOutProcessorBed> m_bed;
    server_core_test::TestClient m_caller;
};

QTEST_GUILESS_MAIN(TestCallPushes)
#include "tst_call_pushes.moc"

/*
 * Sends camera frames from user 2 and checks which connections receive them, with video echo off
 * and on. initTestCase() logs the clients in and sets their intercom summaries once; relay() then
 * switches echo, sends a frame, checks the events and confirms one of them. Clients are named
 * after the user's digit, with a letter where one session has two connections.
 */
#include "messages/presence_and_calls/set_user_session_settings_request.h"
#include "messages/presence_and_calls/set_user_session_settings_response.h"
#include "messages/real_time/set_user_intercom_summary_request.h"
#include "messages/real_time/set_user_intercom_summary_response.h"
#include "messages/real_time/svc_video_frame_event.h"
#include "messages/real_time/svc_video_frame_event_confirmation_command.h"
#include "messages/real_time/transmit_svc_video_frame_request.h"
#include "messages/real_time/transmit_svc_video_frame_response.h"
#include "tests/messages_before_answer.h"
#include "tests/server_test_bed.h"

#include <QDateTime>
#include <QtTest>

using namespace client_server_protocol;
using processor_test::bindConnection;
using processor_test::NamedClients;
using processor_test::ServerTestBed;
using processor_test::take;
using processor_test::typesBeforeAnswer;
using test_support::NativeTestClient;

using Types = QList<NetworkMessageType>;

namespace {

// Waits for the answer, so the request has been handled before the next step. A failed QVERIFY
// returns from this helper only and not from the calling test, which is still marked as failed.
void setSummary(NativeTestClient &client, const FlatSet<qint64> &watchRooms,
                const FlatSet<qint64> &streamRooms)
{
    client.send(
        SetUserIntercomSummaryRequest(client.nextRequestId(), {}, {}, watchRooms, streamRooms));
    QVERIFY(take<SetUserIntercomSummaryResponse>(
        client, NetworkMessageType::SetUserIntercomSummaryResponse));
}

// One 160x120 layer in a frame of the same size; relay() compares its text form with that of the
// frame received.
SvcVideoFrame frame(qint32 sequenceNumber)
{
    return SvcVideoFrame(sequenceNumber, true,
                         {SvcVideoFrameLayer(QSize(160, 120), 0, QByteArray("layer-0-bytes"))},
                         QSize(160, 120));
}

} // namespace

// Camera frames through a running server. Room 10 holds users 2 (the sender, streaming to and
// watching room 10), 3 (watching room 10, one session on two connections) and 4 (watching
// nothing); user 5 watches room 20, which 2 is not in.
class TestSvcVideoHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (qint64 userId = 2; userId <= 5; ++userId)
            m_bed.addUser(userId, QStringLiteral("user%1").arg(userId));
        m_bed.addRoom(10);
        m_bed.addRoom(20);
        for (const qint64 userId : {2, 3, 4})
            m_bed.addMember(userId, 10);
        m_bed.addMember(5, 20);
        QVERIFY(m_bed.start());
        QByteArray sessionOf3;
        // Only the first character picks the user, so "3a" logs in as user3. It is also the one
        // login whose session is kept for the second connection.
        for (const QString &name : QStringList{"2", "3a", "4", "5"}) {
            QVERIFY(m_clients.add(name, m_bed.login(QStringLiteral("user") + name.at(0),
                                                    ClientType::LinuxDesktop, QString(),
                                                    name == "3a" ? &sessionOf3 : nullptr)));
        }
        // Connects without a login and is then bound to the session of 3a, giving user 3 one
        // session on two connections instead of two sessions.
        NativeTestClient *second = m_clients.add("3b", m_bed.connect());
        QVERIFY(second);
        QCOMPARE(bindConnection(*second, sessionOf3), InitConnectionResponse::Success);

        // User 2 also watches room 10, without which the echo row would deliver nothing to it.
        // User 4 sends no summary and therefore watches nothing.
        setSummary(client("2"), {10}, {10});
        setSummary(client("3a"), {10}, {});
        setSummary(client("5"), {20}, {});
        // Clears the messages caused by the setup, as relay() ends by expecting none for 3a.
        QVERIFY(m_clients.drain());
    }

    void relay_data()
    {
        QTest::addColumn<bool>("isEchoEnabled");
        QTest::addColumn<QStringList>("receivers");
        QTest::newRow("echo off") << false << QStringList{"3a", "3b"};
        QTest::newRow("echo on") << true << QStringList{"2", "3a", "3b"};
    }

    // Both connections of a receiving session get the same event; members who do not watch
    // and watchers of other rooms get nothing. A confirmation is taken without an answer.
    void relay()
    {
        QFETCH(bool, isEchoEnabled);
        QFETCH(QStringList, receivers);
        NativeTestClient &sender = client("2");
        // Sent in each row, since both rows use the same session, and answered before the frame
        // goes out so that the frame meets the new value.
        sender.send(SetUserSessionSettingsRequest(
            sender.nextRequestId(), UserSessionSettings(false, false, isEchoEnabled)));
        QVERIFY(take<SetUserSessionSettingsResponse>(
            sender, NetworkMessageType::SetUserSessionSettingsResponse));

        // Taken before sending, so the server's timestamp must lie between this and the moment of
        // the check.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const qint32 requestId = sender.nextRequestId();
        sender.send(TransmitSvcVideoFrameRequest(requestId, frame(7)));
        const auto response = take<TransmitSvcVideoFrameResponse>(
            sender, NetworkMessageType::TransmitSvcVideoFrameResponse);
        QVERIFY(response);
        QCOMPARE(response->requestId(), requestId);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        QVERIFY(response->serverUtcTimestampInMillis() >= before);
        QVERIFY(response->serverUtcTimestampInMillis() <= QDateTime::currentMSecsSinceEpoch());

        const auto events = m_clients.oneEach<SvcVideoFrameEvent>(
            receivers, NetworkMessageType::SvcVideoFrameEvent);
        QCOMPARE(events.keys(), receivers);
        QHash<QString, qint64> eventIds;
        for (auto it = events.cbegin(); it != events.cend(); ++it) {
            QCOMPARE(it->senderUserId(), 2);
            QCOMPARE(it->svcVideoFrame().toString(), frame(7).toString());
            eventIds.insert(it.key(), it->svcVideoFrameEventId());
        }
        // One event is made per receiving session, so both connections of user 3 must show the
        // same id.
        QCOMPARE(eventIds.value("3a"), eventIds.value("3b"));

        // The confirmation carries the id from the event, and one connection confirms for the
        // session. The check after it would notice an answer or a second frame event.
        client("3a").send(SvcVideoFrameEventConfirmationCommand(eventIds.value("3a"), before));
        QCOMPARE(typesBeforeAnswer(client("3a")), Types());
    }

private:
    NativeTestClient &client(const QString &name) { return m_clients(name); }

    ServerTestBed m_bed;
    NamedClients m_clients;
};

QTEST_GUILESS_MAIN(TestSvcVideoHandlers)
#include "tst_svc_video_handlers.moc"

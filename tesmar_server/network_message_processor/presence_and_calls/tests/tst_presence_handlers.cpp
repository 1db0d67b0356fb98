/*
 * Drives the presence and ping handlers through real client connections to a test server and
 * compares the responses and events with expected values. Most tests share one server and four
 * logged-in clients prepared in initTestCase(), so a test that changes a user's state has to put
 * it back or run after those that rely on it. The ping test starts a server of its own, which
 * gives it empty ping histories and a mobile session to disconnect.
 */
#include "messages/connection/ping_request.h"
#include "messages/connection/ping_response.h"
#include "messages/presence_and_calls/ping_scores_request.h"
#include "messages/presence_and_calls/ping_scores_response.h"
#include "messages/presence_and_calls/ping_times_request.h"
#include "messages/presence_and_calls/ping_times_response.h"
#include "messages/presence_and_calls/presence_status_changed_event.h"
#include "messages/presence_and_calls/presence_statuses_request.h"
#include "messages/presence_and_calls/presence_statuses_response.h"
#include "messages/presence_and_calls/set_idle_state_request.h"
#include "messages/presence_and_calls/set_idle_state_response.h"
#include "messages/presence_and_calls/set_presence_status_request.h"
#include "messages/presence_and_calls/set_presence_status_response.h"
#include "messages/presence_and_calls/set_user_session_settings_request.h"
#include "messages/presence_and_calls/set_user_session_settings_response.h"
#include "tests/messages_before_answer.h"
#include "tests/server_test_bed.h"
#include "values/arg_list.h"
#include "values/data_frame.h"

#include <QtTest>

using namespace client_server_protocol;
using processor_test::messagesBeforeAnswer;
using processor_test::NamedClients;
using processor_test::ServerTestBed;
using processor_test::take;
using test_support::NativeTestClient;

using StatusMap = QMap<qint64, PresenceStatus>;

namespace {

// Reports one round trip time to the server and waits for the response, so that times sent in a
// row are recorded in that order. A failed QVERIFY here leaves only this helper, not the calling
// test, though the test is still marked as failed.
void ping(NativeTestClient &client, qint16 roundTripMillis)
{
    client.send(PingRequest(client.nextRequestId(), 1, roundTripMillis));
    QVERIFY(take<PingResponse>(client, NetworkMessageType::PingResponse));
}

// The presence changes among the messages received so far.
QList<StatusMap> presenceChanges(NativeTestClient &client)
{
    QList<StatusMap> changes;
    for (const auto &message : messagesBeforeAnswer(client)) {
        // The type is checked before the static_cast, which does no check itself.
        if (message && message->type() == NetworkMessageType::PresenceStatusChangedEvent)
            changes.append(static_cast<PresenceStatusChangedEvent &>(*message).presenceStatuses());
    }
    return changes;
}

} // namespace

// Presence, idle state, session settings, ping times and scores through a running server.
// Users: 1 admin in no room, 2 and 3 and 5 in room 10, 4 in no room; 5 never logs in.
class TestPresenceHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bed.addUser(1, QStringLiteral("admin"), true);
        m_bed.addUser(2, QStringLiteral("bob"));
        m_bed.addUser(3, QStringLiteral("carol"));
        m_bed.addUser(4, QStringLiteral("dave"));
        m_bed.addUser(5, QStringLiteral("erin"));
        m_bed.addRoom(10);
        for (const qint64 userId : {2, 3, 5})
            m_bed.addMember(userId, 10);
        QVERIFY(m_bed.start());
        // Erin is left out on purpose, to have one user who is offline.
        for (const QString &name : QStringList{"admin", "bob", "carol", "dave"}) {
            QVERIFY(m_clients.add(name, m_bed.login(name)));
        }
        // The logins' own presence changes are not looked at.
        QVERIFY(m_clients.drain());
    }

    // The rows cover both roles, with and without asked ids. An empty id list asks for all visible
    // users.
    void presenceStatuses_data()
    {
        QTest::addColumn<QString>("requester");
        QTest::addColumn<QList<qint64>>("askedIds");
        QTest::addColumn<StatusMap>("expected");
        const PresenceStatus on = PresenceStatus::Available;
        const PresenceStatus off = PresenceStatus::Offline;
        QTest::newRow("admin, all") << "admin" << QList<qint64>()
                                    << StatusMap{{1, on}, {2, on}, {3, on}, {4, on}, {5, off}};
        // There is no user 9, so the id is missing from the response instead of causing an error.
        QTest::newRow("admin, some")
            << "admin" << QList<qint64>{5, 4, 9} << StatusMap{{4, on}, {5, off}};
        QTest::newRow("member, all")
            << "bob" << QList<qint64>() << StatusMap{{2, on}, {3, on}, {5, off}};
        // Of the three ids only 3 shares room 10 with bob; 1 and 4 are dropped without an error.
        QTest::newRow("member, not sharing a room")
            << "bob" << QList<qint64>{1, 3, 4} << StatusMap{{3, on}};
        // Sharing rooms is what makes a user visible, so without a room even the user's own status
        // is left out.
        QTest::newRow("in no room, own id") << "dave" << QList<qint64>{4} << StatusMap();
    }

    void presenceStatuses()
    {
        QFETCH(QString, requester);
        QFETCH(QList<qint64>, askedIds);
        QFETCH(StatusMap, expected);
        NativeTestClient &client = m_clients(requester);
        const qint32 requestId = client.nextRequestId();
        client.send(PresenceStatusesRequest(requestId, FlatSet<qint64>(askedIds)));
        const auto response =
            take<PresenceStatusesResponse>(client, NetworkMessageType::PresenceStatusesResponse);
        QVERIFY(response);
        QCOMPARE(response->requestId(), requestId);
        QCOMPARE(response->onlineStatuses(), expected);
    }

    // A chosen status and the idle state reach the related users once per change.
    void presenceChoiceAndIdleState()
    {
        NativeTestClient &bob = m_clients("bob");
        NativeTestClient &carol = m_clients("carol");
        NativeTestClient &dave = m_clients("dave");

        bob.send(SetIdleStateRequest(bob.nextRequestId(), true));
        QVERIFY(take<SetIdleStateResponse>(bob, NetworkMessageType::SetIdleStateResponse));
        // Bob's only session is idle, so his status turns from Available to Away.
        QCOMPARE(presenceChanges(carol), (QList<StatusMap>{StatusMap{{2, PresenceStatus::Away}}}));
        // Repeating the same idle state changes nothing, so carol must not get a second event.
        bob.send(SetIdleStateRequest(bob.nextRequestId(), true));
        QVERIFY(take<SetIdleStateResponse>(bob, NetworkMessageType::SetIdleStateResponse));
        QCOMPARE(presenceChanges(carol), QList<StatusMap>());

        const qint32 requestId = bob.nextRequestId();
        // Bob is still idle here: a chosen BusyWorking takes precedence over Away.
        bob.send(SetPresenceStatusRequest(requestId, PresenceStatus::BusyWorking));
        const auto response =
            take<SetPresenceStatusResponse>(bob, NetworkMessageType::SetPresenceStatusResponse);
        QVERIFY(response);
        QCOMPARE(response->requestId(), requestId);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        QCOMPARE(presenceChanges(carol),
                 (QList<StatusMap>{StatusMap{{2, PresenceStatus::BusyWorking}}}));
        // Dave shares no room with bob and must hear of none of these changes.
        QCOMPARE(presenceChanges(dave), QList<StatusMap>());

        // With Available chosen, the idle state shows again as Away, and only the end of idleness
        // brings Available. These two steps also return bob to his starting state.
        bob.send(SetPresenceStatusRequest(bob.nextRequestId(), PresenceStatus::Available));
        QVERIFY(
            take<SetPresenceStatusResponse>(bob, NetworkMessageType::SetPresenceStatusResponse));
        bob.send(SetIdleStateRequest(bob.nextRequestId(), false));
        QVERIFY(take<SetIdleStateResponse>(bob, NetworkMessageType::SetIdleStateResponse));
        QCOMPARE(presenceChanges(carol),
                 (QList<StatusMap>{StatusMap{{2, PresenceStatus::Away}},
                                   StatusMap{{2, PresenceStatus::Available}}}));
    }

    // Settings bytes that do not read are refused.
    void sessionSettings_data()
    {
        QTest::addColumn<QByteArray>("settingsBytes");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("set") << UserSessionSettings(true, false, true).toByteArray() << QString();
        // A single byte is no valid settings record, so the server reads it as null settings.
        QTest::newRow("unreadable") << QByteArray("?") << QStringLiteral("Invalid options record.");
    }

    void sessionSettings()
    {
        QFETCH(QByteArray, settingsBytes);
        QFETCH(QString, errorText);
        NativeTestClient &carol = m_clients("carol");
        // The message is put together by hand, request id first and then the settings bytes,
        // because a request object built from valid settings could not carry unreadable ones.
        ArgList args;
        args.appendInt32(carol.nextRequestId());
        args.appendByteArray(settingsBytes);
        // The first two bytes of a serialized request serve as its message type, which goes in
        // front of the arguments.
        const QByteArray type = SetUserSessionSettingsRequest().toByteArray(false).left(2);
        carol.sendRaw(DataFrame(type + args.toByteArray()).toByteArray());
        const auto response = take<SetUserSessionSettingsResponse>(
            carol, NetworkMessageType::SetUserSessionSettingsResponse);
        QVERIFY(response);
        QCOMPARE(response->error().errorText(), errorText);
        QCOMPARE(response->error().errorCode(),
                 errorText.isEmpty() ? ResponseErrorCode::NoError : ResponseErrorCode::CommonError);
    }

    // A mobile session kept without a connection has ping times (none: the history starts
    // afresh) but no score.
    void pingTimesAndScores()
    {
        ServerTestBed bed;
        bed.addUser(2, QStringLiteral("bob"));
        bed.addUser(3, QStringLiteral("carol"));
        bed.addRoom(10);
        bed.addMember(2, 10);
        bed.addMember(3, 10);
        QVERIFY(bed.start());
        auto bob = bed.login(QStringLiteral("bob"));
        auto carol = bed.login(QStringLiteral("carol"));
        // Carol's second session has a device token and is the one that stays without a
        // connection.
        auto mobile = bed.login(QStringLiteral("carol"), ClientType::Android,
                                QStringLiteral("device-token-5f1c"));
        QVERIFY(bob && carol && mobile);
        for (const qint16 millis : {100, 120, 110})
            ping(*bob, millis);
        for (qint16 millis = 1; millis <= 10; ++millis)
            ping(*carol, millis);
        // No pings were sent on this session, so it has no times to report later.
        mobile->disconnectFromServer();
        QVERIFY(mobile->waitForDisconnected());

        // The server drops the mobile connection a little after the client.
        const auto scores = [&carol] {
            carol->send(PingScoresRequest(carol->nextRequestId()));
            const auto response =
                take<PingScoresResponse>(*carol, NetworkMessageType::PingScoresResponse);
            return response ? response->pingScores() : QMultiMap<qint64, PingScore>();
        };
        // Asked again until the mobile session's score is gone. For bob, 110 is the mean of 100,
        // 120 and 110, and 15 the mean of the steps 20 and 10. For carol, the times 1 to 10 have
        // the mean 5.5, expected as 5, and steps of 1.
        QTRY_COMPARE_WITH_TIMEOUT(
            scores(), (QMultiMap<qint64, PingScore>{{2, PingScore(110, 15)}, {3, PingScore(5, 1)}}),
            30000);

        // A count of 3 must give the newest three times, and 0 an empty list per session rather
        // than no entry.
        for (const qint32 count : {3, 0}) {
            carol->send(PingTimesRequest(carol->nextRequestId(), count));
            const auto times =
                take<PingTimesResponse>(*carol, NetworkMessageType::PingTimesResponse);
            QVERIFY(times);
            const QMultiMap<qint64, QList<qint16>> &byUser = times->pingTimes().pingTimesByUserId();
            const QList<QList<qint16>> bobTimes =
                count == 0 ? QList<QList<qint16>>{{}} : QList<QList<qint16>>{{100, 120, 110}};
            QCOMPARE(byUser.values(2), bobTimes);
            QList<QList<qint16>> carolTimes = byUser.values(3);
            // Carol has two sessions whose order is not fixed. Sorting puts the mobile session's
            // empty list first.
            std::sort(carolTimes.begin(), carolTimes.end());
            QCOMPARE(carolTimes, count == 0 ? (QList<QList<qint16>>{{}, {}})
                                            : (QList<QList<qint16>>{{}, {8, 9, 10}}));
        }
    }

private:
    // Declared before the clients, so it is destroyed after them and the server outlives their
    // connections.
    ServerTestBed m_bed;
    NamedClients m_clients;
};

// Runs with a QCoreApplication, so the test needs an event loop but no display.
QTEST_GUILESS_MAIN(TestPresenceHandlers)
#include "tst_presence_handlers.moc"

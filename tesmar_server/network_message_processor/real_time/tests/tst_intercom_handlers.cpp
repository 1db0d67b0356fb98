/*
 * Drives intercom summaries and nudges with logged-in clients against one started server.
 * initTestCase() sets up users, rooms and logins once; the tests then act as user 2 and look at
 * what the other clients receive. Clients are looked up by user id written as text.
 */
#include "messages/presence_and_calls/nudge_event.h"
#include "messages/presence_and_calls/presence_status_changed_event.h"
#include "messages/presence_and_calls/send_nudge_request.h"
#include "messages/presence_and_calls/send_nudge_response.h"
#include "messages/real_time/set_user_intercom_summary_request.h"
#include "messages/real_time/set_user_intercom_summary_response.h"
#include "messages/real_time/user_intercom_summary_updated_event.h"
#include "messages/synchronisation/user_intercom_summaries_request.h"
#include "messages/synchronisation/user_intercom_summaries_response.h"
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

// Lets QCOMPARE work on strings, so a failure prints both summaries as text.
QString summaryText(const UserIntercomSummary &summary)
{
    return summary.toString();
}

// Asks for the summaries this client may see. A missing or mismatched response yields one default
// summary instead of an empty list, so the check that user 4 sees none cannot pass by accident.
QList<UserIntercomSummary> summaries(NativeTestClient &client)
{
    const qint32 requestId = client.nextRequestId();
    client.send(UserIntercomSummariesRequest(requestId));
    const auto response = take<UserIntercomSummariesResponse>(
        client, NetworkMessageType::UserIntercomSummariesResponse);
    if (!response || response->requestId() != requestId)
        return {UserIntercomSummary()};
    return response->userIntercomSummaries();
}

} // namespace

// Intercom summaries and nudges through a running server. Users 2, 3 and 5 are in room 10,
// 2 also in room 20; user 4 in no room; 5 never logs in.
class TestIntercomHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (qint64 userId = 2; userId <= 5; ++userId)
            m_bed.addUser(userId, QStringLiteral("user%1").arg(userId));
        m_bed.addRoom(10);
        m_bed.addRoom(20);
        m_bed.addRoom(30);
        for (const qint64 userId : {2, 3, 5})
            m_bed.addMember(userId, 10);
        m_bed.addMember(2, 20);
        QVERIFY(m_bed.start());
        // Stops at 4, so user 5 stays a member of room 10 who has no login.
        for (qint64 userId = 2; userId <= 4; ++userId)
            QVERIFY(m_clients.add(QString::number(userId),
                                  m_bed.login(QStringLiteral("user%1").arg(userId))));
        // Clears what the logins caused, because setSummary() compares the exact messages that
        // user 3 gets.
        QVERIFY(m_clients.drain());
    }

    // Rooms without the permission (30: not a member) are dropped; the same summary again
    // changes nothing.
    void setSummary()
    {
        NativeTestClient &user2 = client(2);
        NativeTestClient &user3 = client(3);
        // Of the rooms sent below, listening keeps 10 of {10, 30}, talking keeps 20 of {20, 30},
        // watching loses its only room 30 and streaming keeps 10.
        const UserIntercomSummary expected(2, QList<qint64>{10}, QList<qint64>{20}, QList<qint64>(),
                                           QList<qint64>{10});
        // The first round expects one update and one presence change, the second neither, although
        // both are answered NoError.
        for (const bool isFirst : {true, false}) {
            const qint32 requestId = user2.nextRequestId();
            user2.send(SetUserIntercomSummaryRequest(requestId, FlatSet<qint64>{10, 30},
                                                     FlatSet<qint64>{20, 30}, FlatSet<qint64>{30},
                                                     FlatSet<qint64>{10}));
            const auto response = take<SetUserIntercomSummaryResponse>(
                user2, NetworkMessageType::SetUserIntercomSummaryResponse);
            QVERIFY(response);
            QCOMPARE(response->requestId(), requestId);
            QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);

            QList<QString> updates;
            Types others;
            // User 3 shares room 10 with user 2 and so is told of the change. Messages other than
            // summary updates are collected by type, so an unexpected one fails the comparison.
            for (const auto &message : messagesBeforeAnswer(user3)) {
                QVERIFY(message);
                if (message->type() == NetworkMessageType::UserIntercomSummaryUpdatedEvent)
                    updates.append(
                        summaryText(static_cast<UserIntercomSummaryUpdatedEvent &>(*message)
                                        .userIntercomSummary()));
                else
                    others.append(message->type());
            }
            QCOMPARE(updates, isFirst ? QList<QString>{summaryText(expected)} : QList<QString>());
            // Listening makes the user busy in a meeting.
            QCOMPARE(others,
                     isFirst ? Types{NetworkMessageType::PresenceStatusChangedEvent} : Types());
        }
        // User 4 shares no room with user 2 and must have heard nothing from either round.
        QCOMPARE(typesBeforeAnswer(client(4)), Types());
        QVERIFY(!typesBeforeAnswer(user2).contains(NetworkMessageType::Unknown));

        const QList<UserIntercomSummary> read = summaries(user3);
        // The answer covers the members of room 10 in id order: 2, 3 and then 5, which is listed
        // without rooms to listen in although it never logged in.
        QCOMPARE(read.size(), 3);
        QCOMPARE(summaryText(read.at(0)), summaryText(expected));
        const UserIntercomSummary empty(3, QList<qint64>(), QList<qint64>(), QList<qint64>(),
                                        QList<qint64>());
        QCOMPARE(summaryText(read.at(1)), summaryText(empty));
        QCOMPARE(read.at(2).userId(), 5);
        QVERIFY(read.at(2).peersToReceiveAudioFrom().roomIds().isEmpty());
        // Being in no room, user 4 does not even get a summary of itself.
        QCOMPARE(summaries(client(4)), QList<UserIntercomSummary>());
    }

    void nudge_data()
    {
        QTest::addColumn<QList<qint64>>("nudgedIds");
        QTest::addColumn<QList<qint64>>("receiverIds");
        // User 4 is outside room 10, so its id is passed over without turning the answer into an
        // error.
        QTest::newRow("member and stranger") << QList<qint64>{3, 4} << QList<qint64>{3};
        QTest::newRow("oneself") << QList<qint64>{2} << QList<qint64>{2};
        QTest::newRow("member who never logged in") << QList<qint64>{5} << QList<qint64>();
    }

    // Only nudged members of the room get the event.
    void nudge()
    {
        QFETCH(QList<qint64>, nudgedIds);
        QFETCH(QList<qint64>, receiverIds);
        NativeTestClient &user2 = client(2);
        const qint32 requestId = user2.nextRequestId();
        user2.send(SendNudgeRequest(requestId, 10, FlatSet<qint64>(nudgedIds)));
        const auto response = take<SendNudgeResponse>(user2, NetworkMessageType::SendNudgeResponse);
        QVERIFY(response);
        QCOMPARE(response->requestId(), requestId);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        QStringList receivers;
        for (const qint64 userId : receiverIds)
            receivers.append(QString::number(userId));
        // The keys are compared with the whole list of receivers, so a client without its event
        // fails the check. For the row with user 5 both lists are empty.
        const auto events =
            m_clients.oneEach<NudgeEvent>(receivers, NetworkMessageType::NudgeEvent);
        QCOMPARE(events.keys(), receivers);
        for (const NudgeEvent &event : events) {
            QCOMPARE(event.roomId(), 10);
            QCOMPARE(event.senderUserId(), 2);
        }
    }

private:
    NativeTestClient &client(qint64 userId) { return m_clients(QString::number(userId)); }

    ServerTestBed m_bed;
    NamedClients m_clients;
};

QTEST_GUILESS_MAIN(TestIntercomHandlers)
#include "tst_intercom_handlers.moc"

#include "engine_events/data_sync_required_event_sender.h"
#include "rooms/user_to_room_relation_engine.h"
#include "tests/fan_out_test_bed.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace fan_out_test;
using namespace client_server_protocol;

namespace {

constexpr int dataSync = NetworkMessageType::DataSyncRequiredEvent;

// The next data-sync event the client gets.
bool takeDataSync(TestClient &client)
{
    return client.client->takeMessage(
               NetworkMessageType(NetworkMessageType::DataSyncRequiredEvent)) != nullptr;
}

} // namespace

class TestDataSyncRequiredEventSender : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FanOutTestBed> m_bed;

    // A membership event naming users 1, 2 and 3.
    void togglePinned(bool isPinned)
    {
        UserToRoomRelationProperties properties;
        properties.setIsPinned(isPinned);
        m_bed->engine()->userToRoomRelationEngine()->updateUserToRoomRelation(
            UserToRoomRelation(2, 10, properties));
    }

private slots:
    // Room 10 of users 1, 2 and 3; user 4 in no room with them.
    void init()
    {
        m_bed = std::make_unique<FanOutTestBed>();
        for (qint64 userId = 1; userId <= 4; ++userId)
            m_bed->addUser(userId, QStringLiteral("user%1").arg(userId));
        for (qint64 userId : {1, 2, 3})
            m_bed->addMember(userId, 10);
    }

    void cleanup() { m_bed.reset(); }

    // Ten events in a burst give one event per session of each user named, on the session's
    // newest connection, once the events have stopped for a while.
    void burstGivesOneEventPerSession()
    {
        UserSession *twoConnections = m_bed->createSession(2);
        TestClient older = m_bed->connectClient(twoConnections);
        TestClient newer = m_bed->connectClient(twoConnections);
        TestClient otherSession = m_bed->connectClient(m_bed->createSession(2));
        TestClient roomMate = m_bed->connectClient(m_bed->createSession(1));
        TestClient stranger = m_bed->connectClient(m_bed->createSession(4));
        for (TestClient *client : {&older, &newer, &otherSession, &roomMate, &stranger})
            QVERIFY(client->connection);

        QElapsedTimer sinceLast;
        for (int i = 0; i < 10; ++i) {
            sinceLast.start();
            togglePinned(i % 2 == 0);
        }
        QVERIFY(takeDataSync(newer));
        QVERIFY(sinceLast.elapsed() >= 75);
        QVERIFY(takeDataSync(otherSession));
        QVERIFY(takeDataSync(roomMate));
        QTest::qWait(300);
        for (TestClient *client : {&older, &newer, &otherSession, &roomMate, &stranger})
            QVERIFY(!typesSentSoFar(*client).contains(dataSync));
    }

    // Every call, one without ids too, puts the sending back; an offline user is forgotten.
    void callsPostponeTheSending()
    {
        auto *sender = m_bed->server().findChild<DataSyncRequiredEventSender *>();
        QVERIFY(sender != nullptr);
        TestClient client = m_bed->connectClient(m_bed->createSession(2));
        QVERIFY(client.connection);

        QElapsedTimer sinceFirst;
        sinceFirst.start();
        sender->addUserIds(FlatSet<qint64>({2, 4}));
        QElapsedTimer sinceLast;
        bool wasLoaded = false;
        for (int i = 0; i < 4; ++i) {
            QElapsedTimer gap;
            gap.start();
            QTest::qWait(40);
            // On a loaded machine the wait can outlast the quiet time.
            wasLoaded = wasLoaded || gap.elapsed() >= 70;
            sinceLast.start();
            sender->addUserIds(FlatSet<qint64>());
        }

        QVERIFY(takeDataSync(client));
        if (!wasLoaded)
            QVERIFY(sinceFirst.elapsed() >= 160 + 75);
        QVERIFY(sinceLast.elapsed() >= 75 || wasLoaded);
        // Nothing is pending any more: an empty call sends nothing.
        sender->addUserIds(FlatSet<qint64>());
        QTest::qWait(300);
        QCOMPARE(typesSentSoFar(client), QList<int>());
    }
};

QTEST_GUILESS_MAIN(TestDataSyncRequiredEventSender)
#include "tst_data_sync_required_event_sender.moc"

#include "log_capture.h"
#include "presence/presence_status_manager.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "tests/server_test_context.h"
#include "wire/network_message.h"

#include "wait_until.h"
#include <QPointer>
#include <QtTest>

#include <map>
#include <vector>

using server_core_test::TestClient;
using server_core_test::TestServerContext;
using test_support::LogCapture;

namespace {

// Runs the work posted to the main loop so far.
bool runPostedWork()
{
    bool done = false;
    QTimer::singleShot(0, [&done] { done = true; });
    return test_support::waitUntil([&done] { return done; });
}

QString changed(const QString &pairs)
{
    return QStringLiteral("PresenceStatusChangedEvent[m_presenceStatuses={%1}]").arg(pairs);
}

} // namespace

// Users 1 and 2 share room 10, user 5 joins them there; user 3 is an administrator in no room,
// user 4 is in no room. Users 2, 3 and 4 watch through one connected session each.
class TestPresenceStatusManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!TestServerContext::identity().isNull());
        m_server = TestServerContext::withManagersAndRoomMates();
        for (qint64 userId : {2, 3, 4}) {
            TestClient observer = m_server->connectClient(m_server->createSession(userId), true);
            QVERIFY(observer.connection);
            m_observers.emplace(userId, std::move(observer));
        }
    }

    void cleanupTestCase()
    {
        m_observers.clear();
        m_server.reset();
    }

    // Every test starts with nothing left for the observers.
    void init()
    {
        for (auto &[userId, observer] : m_observers)
            QVERIFY(server_core_test::takeMessagesSentSoFar(observer));
    }

    void rules_data()
    {
        QTest::addColumn<int>("chosen");
        // One word a session: "on" connected, "off" without a connection, "idle" added to
        // either.
        QTest::addColumn<QStringList>("sessions");
        QTest::addColumn<QString>("intercom");
        QTest::addColumn<int>("expected");
        const int none = -1;
        QTest::newRow("no session") << none << QStringList() << "" << int(PresenceStatus::Offline);
        QTest::newRow("no session, a status chosen")
            << int(PresenceStatus::BusyWorking) << QStringList() << ""
            << int(PresenceStatus::Offline);
        QTest::newRow("connected")
            << none << QStringList{"on"} << "" << int(PresenceStatus::Available);
        QTest::newRow("busy chosen, all idle")
            << int(PresenceStatus::BusyWorking) << QStringList{"on idle", "off"} << "listen"
            << int(PresenceStatus::BusyWorking);
        QTest::newRow("offline chosen while connected")
            << int(PresenceStatus::Offline) << QStringList{"on"} << ""
            << int(PresenceStatus::Offline);
        QTest::newRow("undefined chosen is shown as chosen")
            << int(PresenceStatus::Undefined) << QStringList{"on"} << ""
            << int(PresenceStatus::Undefined);
        QTest::newRow("listening") << int(PresenceStatus::Available) << QStringList{"on"}
                                   << "listen" << int(PresenceStatus::BusyMeeting);
        QTest::newRow("talking") << none << QStringList{"on"} << "talk"
                                 << int(PresenceStatus::BusyMeeting);
        QTest::newRow("camera only")
            << none << QStringList{"on"} << "camera" << int(PresenceStatus::Available);
        QTest::newRow("idle outranks listening")
            << none << QStringList{"on idle"} << "listen" << int(PresenceStatus::Away);
        QTest::newRow("one idle, one active")
            << none << QStringList{"on idle", "on"} << "" << int(PresenceStatus::Available);
        QTest::newRow("idle and unconnected")
            << none << QStringList{"on idle", "off"} << "" << int(PresenceStatus::Away);
        QTest::newRow("kept mobile session only")
            << none << QStringList{"off"} << "" << int(PresenceStatus::Away);
    }

    // The status the refreshes leave after the user's state is set up.
    void rules()
    {
        QFETCH(int, chosen);
        QFETCH(QStringList, sessions);
        QFETCH(QString, intercom);
        QFETCH(int, expected);
        static qint64 nextUserId = 100;
        const qint64 userId = nextUserId++;
        m_server->addUser(userId, QStringLiteral("user%1").arg(userId));
        PresenceStatusManager *manager = m_server->presenceStatusManager();
        if (chosen >= 0)
            manager->setPresenceStatus(userId, PresenceStatus::fromInt(chosen));

        std::vector<TestClient> clients;
        QList<QPointer<UserSession>> created;
        for (const QString &words : sessions) {
            const bool isConnected = words.startsWith("on");
            UserSession *session =
                isConnected ? m_server->createSession(userId)
                            : m_server->createSession(userId, ClientType::iOS, "device-token");
            if (isConnected) {
                clients.push_back(m_server->connectClient(session));
                QVERIFY(clients.back().connection);
            }
            session->setIdle(words.endsWith("idle"));
            created.append(session);
        }
        if (!created.isEmpty()) {
            const QList<qint64> rooms{10, 20};
            const QList<qint64> noRooms;
            created.constFirst()->setUserIntercomSummary(UserIntercomSummary(
                userId, intercom == "listen" ? rooms : noRooms,
                intercom == "talk" ? rooms : noRooms, intercom == "camera" ? rooms : noRooms,
                intercom == "camera" ? rooms : noRooms));
        }
        QVERIFY(runPostedWork());
        QCOMPARE(manager->finalPresenceStatus(userId), PresenceStatus::fromInt(expected));

        for (const QPointer<UserSession> &session : created)
            delete session.data();
    }

    // One event a change, carrying the one user's pair, for room mates, administrators and the
    // user's own sessions; none for anybody else, and none when the status stays.
    void changeEvents()
    {
        PresenceStatusManager *manager = m_server->presenceStatusManager();
        // Several triggers at login in one turn: one event.
        TestClient own = m_server->connectClient(nullptr, true);
        QVERIFY(own.connection);
        QPointer<UserSession> session = m_server->createSession(1);
        own.connection->setUserSessionId(session->userSessionId());
        QCOMPARE(observed(), forRelated({changed("1:Available")}));
        QCOMPARE(texts(own), QStringList{changed("1:Available")});

        session->setIdle(true);
        QCOMPARE(observed(), forRelated({changed("1:Away")}));
        session->setIdle(false);
        QCOMPARE(observed(), forRelated({changed("1:Available")}));
        manager->setPresenceStatus(1, PresenceStatus::Available);
        QCOMPARE(observed(), QStringList());
        manager->setPresenceStatus(1, PresenceStatus::BusyWorking);
        session->setIdle(true);
        QCOMPARE(observed(), forRelated({changed("1:BusyWorking")}));
        QCOMPARE(texts(own), QStringList({changed("1:Away"), changed("1:Available"),
                                          changed("1:BusyWorking")}));

        // The last connection goes, and with it the session.
        own.client->disconnectFromServer();
        QVERIFY(test_support::waitUntil([&session] { return session.isNull(); }));
        QCOMPARE(observed(), forRelated({changed("1:Offline")}));

        // The choice outlives the sessions.
        TestClient again = m_server->connectClient(nullptr, true);
        QVERIFY(again.connection);
        session = m_server->createSession(1);
        again.connection->setUserSessionId(session->userSessionId());
        QCOMPARE(observed(), forRelated({changed("1:BusyWorking")}));
        delete session.data();
        QCOMPARE(observed(), forRelated({changed("1:Offline")}));
    }

    // The first query computes and caches without telling anybody; a refresh that finds the
    // same status stays silent.
    void firstQueryIsSilent()
    {
        PresenceStatusManager *manager = m_server->presenceStatusManager();
        QPointer<UserSession> session =
            m_server->createSession(5, ClientType::Android, "device-token");
        QCOMPARE(manager->finalPresenceStatus(5), PresenceStatus::Away);
        QCOMPARE(observed(), QStringList());
        QCOMPARE(manager->finalPresenceStatus(5), PresenceStatus::Away);

        TestClient client = m_server->connectClient(session);
        QVERIFY(client.connection);
        QCOMPARE(observed(), forRelated({changed("5:Available")}));
        delete session.data();
        QCOMPARE(observed(), forRelated({changed("5:Offline")}));
    }

    // Changes of several users in one turn: each related connection is told of each once, in
    // the order the changes came.
    void changesOfOneTurn()
    {
        m_server->presenceStatusManager()->setPresenceStatus(1, PresenceStatus::Available);
        QVERIFY(runPostedWork());
        QCOMPARE(observed(), QStringList());
        QPointer<UserSession> one = m_server->createSession(1, ClientType::iOS, "device-token");
        QPointer<UserSession> five =
            m_server->createSession(5, ClientType::Android, "device-token");
        QCOMPARE(observed(), forRelated({changed("1:Away"), changed("5:Away")}));
        delete five.data();
        delete one.data();
        QCOMPARE(observed(), forRelated({changed("5:Offline"), changed("1:Offline")}));
    }

    // A connection bound to a session the pool does not know: a critical line naming the id
    // hash, never the id, and no event.
    void unknownSession()
    {
        const QByteArray userSessionId = "presence-test-secret-session-id-";
        TestClient client = m_server->connectClient();
        QVERIFY(client.connection);
        LogCapture capture;
        client.connection->setUserSessionId(userSessionId);
        QCOMPARE(observed(), QStringList());
        const QString expected =
            "UserSession not found by userSessionId " +
            QString::fromLatin1(client_server_protocol::userSessionIdHash(userSessionId).toHex());
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList{expected});
        QVERIFY(!capture.contains(QString::fromLatin1(userSessionId)));
        QVERIFY(!capture.contains(QString::fromLatin1(userSessionId.toHex())));
    }

private:
    QStringList texts(TestClient &client)
    {
        QStringList result;
        const auto messages = server_core_test::takeMessagesSentSoFar(client);
        if (!messages)
            return {"the marker did not come"};
        for (const auto &message : *messages)
            result.append(message->toString());
        return result;
    }

    // What the observers got, each line prefixed with the observer's user id.
    QStringList observed()
    {
        QStringList result;
        for (auto &[userId, observer] : m_observers) {
            for (const QString &text : texts(observer))
                result.append(QStringLiteral("%1 got %2").arg(userId).arg(text));
        }
        return result;
    }

    // The room mate and the administrator get the events, user 4 nothing.
    static QStringList forRelated(const QStringList &events)
    {
        QStringList result;
        for (qint64 userId : {2, 3}) {
            for (const QString &event : events)
                result.append(QStringLiteral("%1 got %2").arg(userId).arg(event));
        }
        return result;
    }

    std::unique_ptr<TestServerContext> m_server;
    std::map<qint64, TestClient> m_observers;
};

QTEST_GUILESS_MAIN(TestPresenceStatusManager)
#include "tst_presence_status_manager.moc"

/*
 * Checks the finder in two ways: against expected names on one server shared by the first tests,
 * and, on a fresh server for each row of steps, against a plain lookup repeated after every step.
 * Connections are compared through short names kept in a map, and in order unless a test sorts
 * them. The tests on the shared server depend on their order: rules and all need c1b alive, while
 * olderConnectionTakesOver deletes it, and Qt Test runs the slots as declared.
 */
#include "connections/tcp_connection_finder.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "tests/server_test_context.h"
#include "users/user_engine.h"

#include <QMap>
#include <QtTest>

using server_core_test::TestClient;
using server_core_test::TestServerContext;

// Users 1 to 5, of whom 3 and 5 are administrators, and users 6 to 15 without sessions. Room 10
// holds users 1 and 2, room 20 users 1, 2, 3 and 6 to 15; users 4 and 5 are in no room. So the
// users related to a member of room 20 outnumber the sessions, and those of the others do not.
// Sessions and their connections, oldest first: s1 (user 1: c1, then c1b), s1x (user 1: c1x),
// s2 (user 2: c2), s2m (user 2, mobile, none), s3 (c3), s4 (c4), s5 (c5); c0 is bound to no
// session.
class TestTcpConnectionFinder : public QObject
{
    Q_OBJECT

private slots:
    // The order of creation is part of the fixture: expected lists rest on c1b being bound after
    // c1 and on s1x being made after s1.
    void initTestCase()
    {
        // A failure here returns before the context is built, and Qt Test then runs none of the
        // test functions.
        QVERIFY(!TestServerContext::identity().isNull());
        m_server = std::make_unique<TestServerContext>();
        for (qint64 userId = 1; userId <= 15; ++userId)
            m_server->addUser(userId, QStringLiteral("user%1").arg(userId),
                              userId == 3 || userId == 5);
        for (const auto &[userId, roomId] :
             QList<std::pair<qint64, qint64>>{{1, 10}, {2, 10}, {1, 20}, {2, 20}, {3, 20}})
            m_server->addMember(userId, roomId);
        // These ten bring room 20 to 13 members against seven sessions, so byUsersRelatedTo(2)
        // takes the branch that tests the users online. Users 4 and 5, related to the two
        // administrators only, are there for the other branch.
        for (qint64 userId = 6; userId <= 15; ++userId)
            m_server->addMember(userId, 20);

        m_sessions["s1"] = m_server->createSession(1);
        m_sessions["s1x"] = m_server->createSession(1, ClientType::MacOS);
        m_sessions["s2"] = m_server->createSession(2);
        m_sessions["s2m"] = m_server->createSession(2, ClientType::iOS, "device-token");
        m_sessions["s3"] = m_server->createSession(3);
        m_sessions["s4"] = m_server->createSession(4);
        m_sessions["s5"] = m_server->createSession(5);
        for (const auto &[name, session] : QList<std::pair<QString, QString>>{{"c1", "s1"},
                                                                              {"c1b", "s1"},
                                                                              {"c1x", "s1x"},
                                                                              {"c2", "s2"},
                                                                              {"c3", "s3"},
                                                                              {"c4", "s4"},
                                                                              {"c5", "s5"},
                                                                              {"c0", QString()}}) {
            // value() gives null for a name not in the map, which is how c0 connects without a
            // session.
            TestClient client = m_server->connectClient(m_sessions.value(session));
            QVERIFY(client.connection);
            // The name has to be recorded before the client is moved from on the next line.
            m_names.insert(client.connection, name);
            m_clients.push_back(std::move(client));
        }
    }

    void cleanupTestCase()
    {
        // Clients go first, while the server that their connections belong to still exists.
        m_clients.clear();
        m_server.reset();
    }

    void rules_data()
    {
        QTest::addColumn<QString>("operation");
        // A session name for byUserSessionId, else user or room ids.
        QTest::addColumn<QString>("session");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("session: its newest connection")
            << "byUserSessionId"
            << "s1" << QList<qint64>() << QStringList{"c1b"};
        // s2m is in the session pool, so this row gets past the session check and ends at the
        // missing connection; an unknown id, tested in all(), stops earlier.
        QTest::newRow("session without connections") << "byUserSessionId"
                                                     << "s2m" << QList<qint64>() << QStringList();
        QTest::newRow("user: each session's newest, newest session first")
            << "byUserId" << QString() << QList<qint64>{1} << QStringList{"c1x", "c1b"};
        QTest::newRow("user without sessions")
            << "byUserId" << QString() << QList<qint64>{9} << QStringList();
        // The repeated 2 and 1 are dropped, leaving 2, 1, 9. User 2 gives c2 only, as s2m has no
        // connection, and user 9 gives nothing.
        QTest::newRow("users: each connection once, in the order of the ids")
            << "byUserIds" << QString() << QList<qint64>{2, 1, 2, 9, 1}
            << QStringList{"c2", "c1x", "c1b"};
        // Members come in ascending order, so user 1's two connections lead; members 6 to 15 have
        // no sessions and add nothing.
        QTest::newRow("room") << "byRoomId" << QString() << QList<qint64>{20}
                              << QStringList{"c1x", "c1b", "c2", "c3"};
        QTest::newRow("empty room")
            << "byRoomId" << QString() << QList<qint64>{30} << QStringList();
        // Users 1 and 2 share both rooms 10 and 20, yet their connections may appear once only.
        QTest::newRow("mutual rooms: shared rooms listed once")
            << "byUsersWithMutualRooms" << QString() << QList<qint64>{2}
            << QStringList{"c1x", "c1b", "c2", "c3"};
        // User 4 is connected through c4 but still not found: the user is included as a member of
        // a room, and here there is none.
        QTest::newRow("mutual rooms of a user in no room")
            << "byUsersWithMutualRooms" << QString() << QList<qint64>{4} << QStringList();
        // User 3 is both a room mate and an administrator and is listed once; user 5 shares no
        // room and comes in as an administrator only.
        QTest::newRow("related: room mates and administrators")
            << "byUsersRelatedTo" << QString() << QList<qint64>{2}
            << QStringList{"c1x", "c1b", "c2", "c3", "c5"};
        QTest::newRow("related to a user in no room: administrators only")
            << "byUsersRelatedTo" << QString() << QList<qint64>{4} << QStringList{"c3", "c5"};
        // User 5 is found here for being an administrator, not for being the user asked about: c4
        // is missing from the row above.
        QTest::newRow("related to an administrator in no room")
            << "byUsersRelatedTo" << QString() << QList<qint64>{5} << QStringList{"c3", "c5"};
    }

    // Each operation named in the table needs its branch here, since a name matching none leaves
    // the result empty. The session name must be one made in initTestCase, as its pointer is
    // dereferenced.
    void rules()
    {
        QFETCH(QString, operation);
        QFETCH(QString, session);
        QFETCH(QList<qint64>, ids);
        QFETCH(QStringList, expected);
        const TcpConnectionFinder finder(m_server.get());
        TcpConnectionList found;
        if (operation == "byUserSessionId")
            found = finder.byUserSessionId(m_sessions.value(session)->userSessionId());
        else if (operation == "byUserId")
            found = finder.byUserId(ids.at(0));
        else if (operation == "byUserIds")
            found = finder.byUserIds(ids);
        else if (operation == "byRoomId")
            found = finder.byRoomId(ids.at(0));
        else if (operation == "byUsersWithMutualRooms")
            found = finder.byUsersWithMutualRooms(ids.at(0));
        else if (operation == "byUsersRelatedTo")
            found = finder.byUsersRelatedTo(ids.at(0));
        QCOMPARE(names(found), expected);
    }

    // The newest connection of every session; connections bound to no session are left out.
    void all()
    {
        QStringList found = names(TcpConnectionFinder(m_server.get()).all());
        // Sorted because the order of the sessions across users is not what this test fixes.
        found.sort();
        QCOMPARE(found, QStringList({"c1b", "c1x", "c2", "c3", "c4", "c5"}));
        QVERIFY(TcpConnectionFinder(m_server.get()).byUserSessionId("unknown").isEmpty());
    }

    // When a session's newest connection goes, the one bound before it speaks for the session.
    void olderConnectionTakesOver()
    {
        UserSession *session = m_sessions.value("s1");
        // The same finder serves before and after the deletion, which works because it looks into
        // the pools on each call.
        const TcpConnectionFinder finder(m_server.get());
        TcpConnection *newest = finder.byUserSessionId(session->userSessionId()).value(0);
        QCOMPARE(m_names.value(newest), QStringLiteral("c1b"));
        delete newest;
        QCOMPARE(names(finder.byUserSessionId(session->userSessionId())), QStringList{"c1"});
        // c1 takes the place of c1b behind c1x: the order follows the sessions, not the age of the
        // connections.
        QCOMPARE(names(finder.byUserId(1)), QStringList({"c1x", "c1"}));
    }

    // Sessions and connections come and go; after every step, and whenever a session or a
    // connection is about to go, each user's connections are those of the user's sessions
    // walked in the pool's order, each session's newest looked up by its id, and the room's
    // kept fan-out is that of those connections.
    // Steps: "session NAME USER [IDOF]" (IDOF: the id of an earlier session), "mobile NAME USER"
    // (kept without connections), "bind CONN SESSION" (bound to the session's id, also after the
    // session has ended), "early CONN SESSION" (bound before its handshake), "handshake CONN",
    // "end SESSION", "drop CONN", "join USER" and "leave USER" (room 10; users 1 to 5 exist).
    void followsSessionsAndConnections_data()
    {
        QTest::addColumn<QStringList>("steps");
        // Room 10's connections, its members (first 1 to 4) in ascending order.
        QTest::addColumn<QStringList>("expected");
        // The common start: user 1 has session a with a1 and a2 and the later session b with b1,
        // user 2 has session c with c1. User 1's newer session comes first, hence b1, a2, c1.
        const QStringList several{"session a 1", "bind a1 a",   "bind a2 a", "session b 1",
                                  "bind b1 b",   "session c 2", "bind c1 c"};
        QTest::newRow("several sessions and connections: each session's newest")
            << several << QStringList{"b1", "a2", "c1"};
        QTest::newRow("newest connection dropped: the one before speaks")
            << several + QStringList{"drop a2"} << QStringList{"b1", "a1", "c1"};
        // Dropping a1 ends session a, so a3 is bound to an id that no session has any more and
        // stays out.
        QTest::newRow("desktop session ended with its last connection: a later one is not its")
            << several + QStringList{"drop a2", "drop a1", "bind a3 a"} << QStringList{"b1", "c1"};
        // Session m outlives m1, so m2, bound to the same id, is found through it.
        QTest::newRow("mobile session kept without connections, then a new one bound")
            << QStringList{"mobile m 2", "bind m1 m", "drop m1", "bind m2 m"} << QStringList{"m2"};
        QTest::newRow("session ended with its connections")
            << several + QStringList{"end b"} << QStringList{"a2", "c1"};
        QTest::newRow("all sessions of a user ended")
            << several + QStringList{"end a", "end b"} << QStringList{"c1"};
        QTest::newRow("connection bound after its session ended")
            << QStringList{"session a 1", "bind a1 a",   "end a",
                           "bind late a", "session c 2", "bind c1 c"}
            << QStringList{"c1"};
        // "late" is bound while no session has its id. Once user 3's session takes over that id,
        // the connection speaks for user 3, although it is older than the session.
        QTest::newRow("a new session takes the id of a live connection")
            << QStringList{"session a 1", "end a", "bind late a", "session again 3 a"}
            << QStringList{"late"};
        // Two connections carry the id when the session ends, and neither may be found afterwards.
        QTest::newRow("that session ended again")
            << QStringList{"session a 1",      "end a",    "bind late a", "session again 3 a",
                           "bind newer again", "end again"}
            << QStringList();
        // User 5 joins and comes last by id, user 1 leaves and returns to the front, and user 2
        // takes c1 along, which leaves b1, a2, e1.
        QTest::newRow("members join and leave between messages")
            << several +
                   QStringList{"session e 5", "bind e1 e", "join 5", "leave 1", "join 1", "leave 2"}
            << QStringList{"b1", "a2", "e1"};
        // Once its handshake is done, e is the newest connection of session a and replaces a2.
        QTest::newRow("connection bound before its handshake, then done")
            << several + QStringList{"early e a", "handshake e"} << QStringList{"b1", "e", "c1"};
        QTest::newRow("sessions without connections, users without sessions")
            << QStringList{"session a 3", "session b 3", "bind b1 b", "drop b1"} << QStringList();
    }

    void followsSessionsAndConnections()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        TestServerContext server;
        // The test's own record of room 10, changed by "join" and "leave" alongside the server and
        // kept ascending, since byRoomId is compared with it in order.
        QList<qint64> members{1, 2, 3, 4};
        for (qint64 userId = 1; userId <= 5; ++userId)
            server.addUser(userId, QStringLiteral("user%1").arg(userId));
        for (qint64 userId : members)
            server.addMember(userId, 10);
        // Sessions can end on their own when their last connection is dropped; QPointer then turns
        // null, and a later delete of it does nothing.
        QMap<QString, QPointer<UserSession>> sessions;
        // Entries stay after a session has ended, so that later steps can bind to its id or reuse
        // it.
        QMap<QString, QByteArray> sessionIds;
        QMap<QString, TcpConnection *> connections;
        // Entries of dropped connections stay, as checks run while a connection is going must
        // still name it. A new connection at the same address overwrites the old name.
        QMap<const TcpConnection *, QString> names;
        std::vector<TestClient> clients;
        const auto namesOf = [&names](const TcpConnectionList &found) {
            QStringList result;
            for (const TcpConnection *connection : found)
                result.append(names.value(connection, QStringLiteral("?")));
            return result;
        };
        // The reference for all comparisons: it asks the connection pool once for each session,
        // avoiding the session pool's own walks over connections that the finder uses. It does not
        // remove repeated ids, so callers pass distinct ones.
        const auto lookedUp = [&server](const QList<qint64> &userIds) {
            TcpConnectionList result;
            for (qint64 userId : userIds) {
                for (const UserSession *session :
                     server.userSessionPool()->userSessionsByUserId(userId)) {
                    if (TcpConnection *connection =
                            server.tcpConnectionPool()->newestTcpConnectionByUserSessionId(
                                session->userSessionId()))
                        result.append(connection);
                }
            }
            return result;
        };
        // Collected instead of compared at once because check also runs in signal handlers, where
        // a failing QCOMPARE would only return from the lambda and let the test go on.
        QStringList mismatches;
        const auto check = [&](const QString &when) {
            const TcpConnectionFinder finder(&server);
            const QStringList byRoom = namesOf(finder.byRoomId(10));
            if (byRoom != namesOf(lookedUp(members)))
                mismatches.append(when + ": " + byRoom.join(','));
            const QList<qint64> memberIds =
                server.engine()->userToRoomRelationEngine()->userIdsByRoomId(10).values();
            // Asking for the fan-out at every check makes one that was kept from an earlier step
            // and not renewed show up as a mismatch.
            if (!(server.userSessionPool()->roomFanOut(10, memberIds) ==
                  lookedUp(members).fanOut()))
                mismatches.append(when + ": the room's fan-out");
            // Deliberately unsorted, so that a result in ascending order would differ, and with 9,
            // a user that does not exist here.
            const QList<qint64> userIds{4, 9, 2, 1, 3};
            if (namesOf(finder.byUserIds(userIds)) != namesOf(lookedUp(userIds)))
                mismatches.append(when + ": by user ids");
            for (qint64 userId : members) {
                if (namesOf(finder.byUserId(userId)) != namesOf(lookedUp({userId})))
                    mismatches.append(when + ": user " + QString::number(userId));
            }
            // Found by testing those online while they are fewer than the members.
            for (qint64 userId : {1, 5}) {
                // Taken from the full lookup whichever branch the finder chooses, which holds both
                // branches to the same users in the same order.
                const FlatSet<qint64> related =
                    server.engine()->userEngine()->userIdsToNotifyAboutUser(userId);
                if (namesOf(finder.byUsersRelatedTo(userId)) != namesOf(lookedUp(related.values())))
                    mismatches.append(when + ": related to " + QString::number(userId));
            }
        };
        // Declared after everything the handlers capture, so it is destroyed first and its
        // connections are cut before those locals and the server go.
        QObject context;
        QObject::connect(server.userSessionPool(),
                         &UserSessionPool::userSessionIsAboutToBeDestroyed, &context,
                         [&] { check("a session going"); });
        QObject::connect(server.tcpConnectionPool(),
                         &TcpConnectionPool::connectionIsAboutToBeDestroyed, &context,
                         [&] { check("a connection going"); });
        // Out of its session, not yet destroyed.
        QObject::connect(server.tcpConnectionPool(), &TcpConnectionPool::connectionDestroyed,
                         &context, [&] { check("a connection gone"); });

        for (const QString &step : steps) {
            const QStringList words = step.split(' ');
            const QString &name = words.at(1);
            if (words.first() == "session" || words.first() == "mobile") {
                const bool isMobile = words.first() == "mobile";
                // A fourth word reuses an id: "session again 3 a" creates a session of user 3
                // under the id that session a had.
                const QByteArray id =
                    words.size() > 3 ? sessionIds.value(words.at(3)) : makeUserSessionId();
                sessions[name] = server.userSessionPool()->createUserSession(
                    words.at(2).toLongLong(), id, isMobile ? ClientType::iOS : ClientType::Windows,
                    isMobile ? QStringLiteral("device-token") : QString(), QString(), QByteArray(),
                    false);
                sessionIds[name] = id;
            } else if (words.first() == "bind" || words.first() == "early") {
                // An "early" client is connected with false, which leaves its handshake to a later
                // "handshake" step.
                TestClient client = server.connectClient(nullptr, words.first() == "bind");
                QVERIFY(client.connection);
                // Set on the connection itself, without going through a session, so that the id of
                // an ended session can be bound too.
                client.connection->setUserSessionId(sessionIds.value(words.at(2)));
                connections[name] = client.connection;
                names[client.connection] = name;
                clients.push_back(std::move(client));
            } else if (words.first() == "handshake") {
                connections.value(name)->setClientProtocolVersion(
                    test_support::NativeTestClient::protocolVersion);
            } else if (words.first() == "end") {
                // The deletion emits the pool's signal, so a check runs in the middle of this step
                // as well as after it.
                delete sessions.take(name).data();
            } else if (words.first() == "drop") {
                delete connections.take(name);
            } else if (words.first() == "join") {
                server.addMember(name.toLongLong(), 10);
                members.append(name.toLongLong());
                // Puts a returning user back in place: after "leave 1" and "join 1" the list 2, 3,
                // 4, 5, 1 becomes 1 to 5 again.
                std::sort(members.begin(), members.end());
            } else if (words.first() == "leave") {
                server.engine()->userToRoomRelationEngine()->deleteUserToRoomRelation(
                    name.toLongLong(), 10);
                members.removeOne(name.toLongLong());
            }
            check(step);
        }
        // Compared first, as it tells at which step the results parted. The written list that
        // follows catches the case where finder and reference agree on a wrong result.
        QCOMPARE(mismatches, QStringList());
        QCOMPARE(namesOf(TcpConnectionFinder(&server).byRoomId(10)), expected);
        clients.clear();
    }

private:
    // A connection without a recorded name becomes "?", so an unexpected one shows up in the
    // comparison instead of being passed over.
    QStringList names(const TcpConnectionList &connections) const
    {
        QStringList result;
        for (TcpConnection *connection : connections)
            result.append(m_names.value(connection, QStringLiteral("?")));
        return result;
    }

    std::unique_ptr<TestServerContext> m_server;
    QMap<QString, UserSession *> m_sessions;
    // The pointers serve as keys and are not dereferenced through this map; the entry of c1b stays
    // after its connection has been deleted.
    QMap<TcpConnection *, QString> m_names;
    // Declared after m_server, so the clients are destroyed before it even when cleanupTestCase
    // has not run.
    std::vector<TestClient> m_clients;
};

STORAGE_TEST_MAIN(TestTcpConnectionFinder)

#include "tst_tcp_connection_finder.moc"

/*
 * Runs Qt tests of the server's connection pool, its connection lists and its commit gate. Most
 * tests start their own PoolTestServer and connect real clients. They act on the server-side
 * TcpConnection objects and then read what arrives at the client ends, in order. The tests of list
 * filtering need no traffic and run on OfflineConnections, where a LogCapture also checks which
 * critical messages a walk over a list logs. No server, client or connection is shared between
 * tests, so they do not depend on each other's order.
 */
#include "log_capture.h"
#include "messages/connection/server_error_event.h"
#include "messages/text_messages/create_text_message_response.h"
#include "pool_test_server.h"
#include "wait_until.h"

#include <QSignalSpy>
#include <QtTest>

#include <vector>

using client_server_protocol::CreateTextMessageResponse;
using client_server_protocol::HandshakeResponse;
using client_server_protocol::LoginResponse;
using client_server_protocol::NetworkMessage;
using client_server_protocol::ServerErrorEvent;
using test_support::LogCapture;
using test_support::NativeTestClient;

namespace {

// Takes one message from the client. If there is none, or it has another type, the placeholder
// text is returned, so a comparison fails with a readable value and no null pointer is
// dereferenced. The type check is also what makes the static_cast valid.
QString nextExplanation(NativeTestClient &client)
{
    std::unique_ptr<NetworkMessage> message = client.takeMessage();
    if (!message || message->type() != client_server_protocol::NetworkMessageType::ServerErrorEvent)
        return QStringLiteral("<no event>");
    return static_cast<const ServerErrorEvent &>(*message).explanation();
}

// Connections without a network: enough for the list operations, which read only the version
// and the session id.
struct OfflineConnections {
    explicit OfflineConnections(int count)
    {
        for (int i = 0; i < count; ++i)
            connections.push_back(std::make_unique<TcpConnection>(new QTcpSocket, nullptr));
    }
    // A negative index stands for a null entry, so test data can write -1 where a list shall
    // contain nullptr. An index past the end throws, because vector::at checks its range.
    TcpConnection *at(int index) const { return index < 0 ? nullptr : connections.at(index).get(); }
    // Keeps the order and the repetitions of the indexes: {2, -1, 2} gives the third connection,
    // nullptr and the third connection again.
    TcpConnectionList list(const QList<int> &indexes) const
    {
        TcpConnectionList result;
        for (int index : indexes)
            result.append(at(index));
        return result;
    }
    // Owns the connections. The lists made above hold plain pointers, so they must not be used
    // after this object is gone.
    std::vector<std::unique_ptr<TcpConnection>> connections;
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data only fills the table
// of rows for the slot of the same name, which then runs once for each row.
class TestTcpConnectionPool : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots. If the check fails here, the remaining tests are
    // skipped and do not each fail on their own.
    void initTestCase() { QVERIFY(!PoolTestServer::identity().isNull()); }

    // The latest bound connection comes first; a dying connection is still listed while the
    // pool announces its end.
    void indexes()
    {
        PoolTestServer server;
        TcpConnectionPool &pool = server.pool;
        TcpConnection *first = nullptr;
        TcpConnection *second = nullptr;
        // The return value is the client end; the server's end of the same connection is stored
        // through the argument. The tests act on one and observe the other.
        auto firstClient = server.connectClient(&first);
        auto secondClient = server.connectClient(&second);
        QVERIFY(firstClient && secondClient);
        QCOMPARE(pool.connectionCount(), 2);
        QCOMPARE(pool.tcpConnectionById(first->id()), first);
        QCOMPARE(pool.tcpConnectionById(second->id()), second);
        QCOMPARE(pool.tcpConnectionById(QByteArray(16, '\0')), nullptr);
        QCOMPARE(first->id().size(), 16);
        QCOMPARE(first->peerAddress(), QHostAddress(QHostAddress::LocalHost));

        QSignalSpy bound(&pool, &TcpConnectionPool::userSessionIdSet);
        first->setUserSessionId("session");
        second->setUserSessionId("session");
        QCOMPARE(bound.count(), 2);
        // The parentheses around the list are needed: the preprocessor would take the comma
        // between the braces for a separator of macro arguments. A list with one entry does
        // without them.
        QCOMPARE(pool.tcpConnectionsByUserSessionId("session"), (TcpConnectionList{second, first}));
        QVERIFY(pool.tcpConnectionsByUserSessionId("other").isEmpty());

        TcpConnectionList listedWhileDying;
        bool isFoundWhileDying = false;
        // The receiver of the lambda's connection. It is declared after the variables the lambda
        // captures and so is destroyed before them, which cuts the connection before those
        // references end.
        QObject context;
        connect(&pool, &TcpConnectionPool::connectionIsAboutToBeDestroyed, &context,
                [&](TcpConnection *connection) {
                    listedWhileDying = pool.tcpConnectionsByUserSessionId("session");
                    isFoundWhileDying = pool.tcpConnectionById(connection->id()) == connection;
                });
        QSignalSpy destroyed(&pool, &TcpConnectionPool::connectionDestroyed);
        // Copied while the connection exists. Once it is destroyed, its id can no longer be read
        // from it, but the lookup below still needs it.
        const QByteArray secondId = second->id();
        secondClient->disconnectFromServer();
        // The client's disconnect reaches the server only through the event loop, so the test has
        // to wait. From here on, second may only be compared as an address, not dereferenced.
        QVERIFY(test_support::waitUntil([&] { return destroyed.count() == 1; }));

        QCOMPARE(listedWhileDying, (TcpConnectionList{second, first}));
        QVERIFY(isFoundWhileDying);
        QCOMPARE(pool.tcpConnectionsByUserSessionId("session"), TcpConnectionList{first});
        QCOMPARE(pool.tcpConnectionById(secondId), nullptr);
        QCOMPARE(pool.connectionCount(), 1);
    }

    // A held entry stays at its address and follows the id's connections, bound before or after
    // the hold, the newest first, also while the id has none; it shows a dying connection until
    // the pool has announced its end. Holds add up; a release without a hold changes nothing.
    void heldConnectionsOfASession()
    {
        PoolTestServer server;
        TcpConnectionPool &pool = server.pool;
        TcpConnection *early = nullptr;
        TcpConnection *late = nullptr;
        TcpConnection *other = nullptr;
        auto earlyClient = server.connectClient(&early);
        auto lateClient = server.connectClient(&late);
        auto otherClient = server.connectClient(&other);
        QVERIFY(earlyClient && lateClient && otherClient);
        early->setUserSessionId("session");
        other->setUserSessionId("other");

        const UserSessionConnections *held = pool.holdUserSessionConnections("session");
        // This call takes a second hold, besides checking that the address is the same. Two
        // releases are therefore due before the entry is no longer held.
        QCOMPARE(pool.holdUserSessionConnections("session"), held);
        QCOMPARE(held->connections(), TcpConnectionList{early});
        QCOMPARE(held->newest(), early);
        late->setUserSessionId("session");
        QCOMPARE(held->connections(), (TcpConnectionList{late, early}));
        QCOMPARE(held->newest(), late);

        TcpConnection *newestWhileDying = nullptr;
        QObject context;
        connect(&pool, &TcpConnectionPool::connectionIsAboutToBeDestroyed, &context,
                [&] { newestWhileDying = held->newest(); });
        // Deleting the connection announces its end before delete returns, so the lambda's result
        // can be checked at once, without waiting. During the announcement the entry still has
        // late in front; afterwards early has moved up.
        delete late;
        QCOMPARE(newestWhileDying, late);
        QCOMPARE(held->newest(), early);
        delete early;
        // The value changed from late to early, which shows that the lambda ran again for the last
        // connection of the session, just before the entry became empty.
        QCOMPARE(newestWhileDying, early);
        QVERIFY(held->connections().isEmpty());
        QCOMPARE(held->newest(), nullptr);
        QVERIFY(pool.tcpConnectionsByUserSessionId("session").isEmpty());
        QCOMPARE(pool.newestTcpConnectionByUserSessionId("session"), nullptr);

        // Still held once: a connection bound now shows in the same entry.
        pool.releaseUserSessionConnections("session");
        TcpConnection *again = nullptr;
        auto againClient = server.connectClient(&again);
        QVERIFY(againClient);
        again->setUserSessionId("session");
        QCOMPARE(held->newest(), again);
        delete again;
        // Gives back the last of the two holds, so held must not be used after this line. The next
        // check takes a new hold to look at the entry, and the release after it balances that one.
        pool.releaseUserSessionConnections("session");
        QVERIFY(pool.holdUserSessionConnections("session")->connections().isEmpty());
        pool.releaseUserSessionConnections("session");

        // Nobody holds "other" at this point, so this is the release without a hold. The hold that
        // follows must still find the bound connection, and so must the plain lookup once that
        // hold is given back.
        pool.releaseUserSessionConnections("other");
        QCOMPARE(pool.holdUserSessionConnections("other")->newest(), other);
        pool.releaseUserSessionConnections("other");
        QCOMPARE(pool.newestTcpConnectionByUserSessionId("other"), other);
    }

    // The test client's login step, with the pool's index of the bound connection.
    void loginBindsTheConnection()
    {
        PoolTestServer server;
        TcpConnection *connection = nullptr;
        auto client = server.connectClient(&connection);
        QVERIFY(client);
        QVERIFY(client->handshake());
        const std::unique_ptr<LoginResponse> response = client->login("alice", "secret-2b7f");
        QVERIFY(response);
        QCOMPARE(response->status(), LoginResponseStatus::Success);
        QCOMPARE(response->userSessionId(), QByteArray("session-alice"));
        // The client already has its answer, so the lookup is made without a wait: the connection
        // must be bound by the time the client sees its session id.
        QCOMPARE(server.pool.tcpConnectionsByUserSessionId("session-alice"),
                 TcpConnectionList{connection});
    }

    // A broadcast reaches each connection in the order of the sends, broadcasts and direct
    // sends mixed, whichever worker threads the connections are on, also when all of them are
    // held at the commit gate and leave together; a connection that goes while a broadcast is
    // on its way gets nothing and breaks nothing.
    void broadcastsKeepEachConnectionsOrder_data()
    {
        QTest::addColumn<bool>("isHeldAtGate");
        QTest::newRow("sent at once") << false;
        QTest::newRow("held at the commit gate") << true;
    }

    void broadcastsKeepEachConnectionsOrder()
    {
        QFETCH(bool, isHeldAtGate);
        constexpr int kConnections = 24;
        constexpr int kMessages = 60;
        PoolTestServer server;
        std::vector<std::unique_ptr<NativeTestClient>> clients;
        TcpConnectionList connections;
        for (int i = 0; i < kConnections; ++i) {
            TcpConnection *connection = nullptr;
            clients.push_back(server.connectClient(&connection));
            QVERIFY(clients.back());
            QVERIFY(clients.back()->handshake());
            connections.append(connection);
        }
        // Takes the last connection out, so the remaining 23 keep the indexes of their clients:
        // connections.at(i) belongs to clients[i], and clients.back() is the one that leaves.
        TcpConnection *leaving = connections.takeLast();
        if (isHeldAtGate)
            server.pool.commitGate()->hold();
        for (int n = 0; n < kMessages; ++n) {
            // A copy for this round, so that appending the leaving connection does not change the
            // list used for the direct sends and the checks.
            TcpConnectionList receivers = connections;
            if (leaving != nullptr)
                receivers.append(leaving);
            receivers.sendToClients(ServerErrorEvent(QString::number(n)));
            // With 60 messages this happens at n = 30, right after that broadcast was sent. The
            // exchange sets the pointer to null, so later rounds no longer add the deleted
            // connection.
            if (n == kMessages / 2)
                delete std::exchange(leaving, nullptr);
            // Every third round adds a direct send after the broadcast. With 23 connections, n =
            // 27 goes to index 27 % 23 = 4, so that client must read "27", "direct 27", "28".
            if (n % 3 == 0)
                connections.at(n % connections.size())
                    ->sendToClient(ServerErrorEvent(QStringLiteral("direct %1").arg(n)));
        }
        if (isHeldAtGate)
            server.pool.commitGate()->release();
        for (int i = 0; i < int(connections.size()); ++i) {
            for (int n = 0; n < kMessages; ++n) {
                QCOMPARE(nextExplanation(*clients[i]), QString::number(n));
                // Repeats the condition of the sending loop, where size() is still 23. If one of
                // the two is changed, the other has to follow, or the expected sequence no longer
                // matches.
                if (n % 3 == 0 && n % connections.size() == i)
                    QCOMPARE(nextExplanation(*clients[i]), QStringLiteral("direct %1").arg(n));
            }
        }
        NativeTestClient &gone = *clients.back();
        QVERIFY(gone.waitForDisconnected());
        // Broadcasts 0 to 30 were sent while the connection existed, so 31 is the upper limit.
        // Fewer are accepted, since the connection may go before they have left, but those that
        // arrive must start at "0" and have no gap.
        QVERIFY(gone.payloadCount() <= kMessages / 2 + 1);
        for (int n = 0; n < gone.payloadCount(); ++n)
            QCOMPARE(nextExplanation(gone), QString::number(n));
    }

    // One broadcast, each connection in the form it asked for at its handshake.
    void broadcastInEachConnectionsForm()
    {
        PoolTestServer server;
        TcpConnection *compressing = nullptr;
        TcpConnection *plain = nullptr;
        auto compressingClient = server.connectClient(&compressing);
        auto plainClient = server.connectClient(&plain);
        QVERIFY(compressingClient && plainClient);
        QVERIFY(compressingClient->handshake(true));
        QVERIFY(plainClient->handshake(false));
        const QString text(2000, QLatin1Char('c'));
        TcpConnectionList{compressing, plain}.sendToClients(ServerErrorEvent(text));
        for (NativeTestClient *client : {compressingClient.get(), plainClient.get()}) {
            const QByteArray payload = client->takePayload();
            // The payload is looked at before it is decoded, since the decoded message no longer
            // shows its form. It must be compressed for the first client only, while the text must
            // come out the same for both.
            QCOMPARE(NativeTestClient::isCompressedPayload(payload),
                     client == compressingClient.get());
            const auto message = NetworkMessage::createFromByteArray(payload);
            QVERIFY(message);
            QCOMPARE(static_cast<const ServerErrorEvent &>(*message).explanation(), text);
        }
    }

    // What the connections send while the gate holds leaves when it opens, each connection's in
    // its order; when the changes are lost, held answers leave as errors and events not at all.
    // A connection that went meanwhile gets nothing. What they send while it gathers leaves
    // when it is posted, or when the gate begins to hold, before what is held.
    void commitGate()
    {
        PoolTestServer server;
        TcpConnection *kept = nullptr;
        TcpConnection *closed = nullptr;
        auto keptClient = server.connectClient(&kept);
        auto closedClient = server.connectClient(&closed);
        QVERIFY(keptClient && closedClient);
        CommitGate *gate = server.pool.commitGate();
        // Returns a default response when none arrives, so the comparisons below fail normally and
        // no null pointer is dereferenced.
        const auto nextResponse = [&keptClient] {
            const auto message = keptClient->takeMessage(
                client_server_protocol::NetworkMessageType::CreateTextMessageResponse);
            return message ? *static_cast<const CreateTextMessageResponse *>(message.get())
                           : CreateTextMessageResponse();
        };

        gate->hold();
        kept->sendToClient(ServerErrorEvent("first"));
        kept->sendToClient(CreateTextMessageResponse(7, 70));
        kept->sendToClient(ServerErrorEvent("last"));
        closed->sendToClient(ServerErrorEvent("never"));
        // The message for this connection is still held when the connection goes. The release must
        // cope with that; the payload count of 0 is checked further below, after both rounds.
        delete closed;
        // The wait has to run out without a payload: this is the proof that the gate holds back
        // what was sent.
        QVERIFY(!keptClient->waitForPayloads(1, 200));
        gate->release();
        QCOMPARE(nextExplanation(*keptClient), QString("first"));
        QCOMPARE(nextResponse().createdTextMessageId(), 70);
        QCOMPARE(nextExplanation(*keptClient), QString("last"));

        gate->hold();
        kept->sendToClient(ServerErrorEvent("lost"));
        kept->sendToClient(CreateTextMessageResponse(8, 80));
        // The held answer keeps its request id 8, so the client can match the failure to its
        // request, but the created id 80 is replaced by -1 and an error is set. The held event is
        // dropped.
        gate->releaseAsLost();
        // Sent after the gate has opened, so it must arrive normally. It also shows that losing
        // one batch does not affect later sends.
        kept->sendToClient(ServerErrorEvent("after"));
        const CreateTextMessageResponse failed = nextResponse();
        QCOMPARE(failed.requestId(), 8);
        QCOMPARE(failed.createdTextMessageId(), -1);
        QCOMPARE(failed.error().errorCode(),
                 client_server_protocol::ResponseErrorCode::CommonError);
        QCOMPARE(failed.error().errorText(), QString("The change could not be stored."));
        QCOMPARE(nextExplanation(*keptClient), QString("after"));
        QVERIFY(!keptClient->waitForPayloads(1, 200));
        QVERIFY(closedClient->waitForDisconnected());
        QCOMPARE(closedClient->payloadCount(), 0);

        // The direct sends above worked without a handshake, but the broadcast below reaches only
        // connections that have shaken hands.
        QVERIFY(keptClient->handshake());
        gate->gather();
        kept->sendToClient(ServerErrorEvent("gathered"));
        TcpConnectionList{kept}.sendToClients(ServerErrorEvent("gathered broadcast"));
        QVERIFY(!keptClient->waitForPayloads(1, 200));
        gate->postGathered();
        QCOMPARE(nextExplanation(*keptClient), QString("gathered"));
        QCOMPARE(nextExplanation(*keptClient), QString("gathered broadcast"));
        // Posting also ends the gathering: this message arrives without a further postGathered().
        kept->sendToClient(ServerErrorEvent("at once"));
        QCOMPARE(nextExplanation(*keptClient), QString("at once"));

        gate->gather();
        kept->sendToClient(ServerErrorEvent("before the hold"));
        // Beginning to hold posts what was gathered so far. The first message is therefore read
        // below while the gate is still closed, and "held" must wait for the release.
        gate->hold();
        kept->sendToClient(ServerErrorEvent("held"));
        QCOMPARE(nextExplanation(*keptClient), QString("before the hold"));
        gate->release();
        // The hold did not end the gathering begun before it. After the release, this message is
        // gathered again and stays back until postGathered().
        kept->sendToClient(ServerErrorEvent("gathered after"));
        QCOMPARE(nextExplanation(*keptClient), QString("held"));
        QVERIFY(!keptClient->waitForPayloads(1, 200));
        gate->postGathered();
        QCOMPARE(nextExplanation(*keptClient), QString("gathered after"));
    }

    // A broadcast reaches each connection that has shaken hands once, whatever version it
    // announced; direct sends reach the others too.
    void sendToClients()
    {
        PoolTestServer server;
        TcpConnection *current = nullptr;
        TcpConnection *unsupported = nullptr;
        TcpConnection *silent = nullptr;
        auto currentClient = server.connectClient(&current);
        auto unsupportedClient = server.connectClient(&unsupported);
        auto silentClient = server.connectClient(&silent);
        QVERIFY(currentClient && unsupportedClient && silentClient);
        QVERIFY(currentClient->handshake());
        QVERIFY(unsupportedClient->handshake(true, 99));
        QCOMPARE(current->clientProtocolVersion(), 21);
        QCOMPARE(unsupported->clientProtocolVersion(), 99);
        QCOMPARE(silent->clientProtocolVersion(), -1);

        LogCapture capture;
        // The first connection is listed twice and must get the broadcast once. The repetition and
        // the nullptr are each logged, in list order, and the walk goes on to the entries after
        // them.
        TcpConnectionList{current, current, nullptr, unsupported, silent}.sendToClients(
            ServerErrorEvent("broadcast"));
        // Marks the end of what each client may receive. Reading "end" right after one "broadcast"
        // rules out a second copy, and reading it first shows that the silent client got no
        // broadcast, without waiting for a timeout.
        const ServerErrorEvent end("end");
        for (TcpConnection *connection : {current, unsupported, silent})
            connection->sendToClient(end);

        QCOMPARE(nextExplanation(*currentClient), QString("broadcast"));
        QCOMPARE(nextExplanation(*currentClient), QString("end"));
        QCOMPARE(nextExplanation(*unsupportedClient), QString("broadcast"));
        QCOMPARE(nextExplanation(*unsupportedClient), QString("end"));
        QCOMPARE(nextExplanation(*silentClient), QString("end"));
        QCOMPARE(capture.texts(QtCriticalMsg),
                 (QStringList{"Duplicate connection encountered. Ignored.",
                              "The nullptr encountered while a Connection* expected."}));
    }

    void allByClientProtocolVersionRange_data()
    {
        // The entries and the expected result are indexes into OfflineConnections, with -1 for
        // nullptr. The result keeps the order of the entries, as the row with the reversed list
        // shows.
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QStringList>("expectedCriticals");

        // Connection i has the version kVersions[i].
        QTest::newRow("shaken hands")
            << QList<int>{0, 1, 2, 3, 4} << 0 << 32767 << QList<int>{1, 2, 3, 4} << QStringList();
        QTest::newRow("inclusive bounds")
            << QList<int>{4, 3, 2, 1, 0} << 0 << 21 << QList<int>{2, 1} << QStringList();
        // Each nullptr is logged, not only the first, and the second 2 is logged as a duplicate.
        // The messages follow the order of the entries, and 2 and 3 are left.
        QTest::newRow("null and duplicate entries")
            << QList<int>{2, -1, 2, 3, -1} << 0 << 32767 << QList<int>{2, 3}
            << QStringList{"The nullptr encountered while a Connection* expected.",
                           "Duplicate connection encountered. Ignored.",
                           "The nullptr encountered while a Connection* expected."};
        QTest::newRow("not shaken hands")
            << QList<int>{0, 1} << -1 << -1 << QList<int>{0} << QStringList();
    }

    void allByClientProtocolVersionRange()
    {
        QFETCH(QList<int>, entries);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QList<int>, expected);
        QFETCH(QStringList, expectedCriticals);

        // The version -1 is what a connection has before its handshake, so a range starting at 0
        // leaves out index 0. The largest value is the upper limit of qint16, to which the bounds
        // are cast below.
        static const int kVersions[] = {-1, 0, 21, 99, 32767};
        OfflineConnections connections(5);
        for (int i = 0; i < 5; ++i)
            connections.at(i)->setClientProtocolVersion(kVersions[i]);
        LogCapture capture;
        QCOMPARE(
            connections.list(entries).allByClientProtocolVersionRange(qint16(min), qint16(max)),
            connections.list(expected));
        QCOMPARE(capture.texts(QtCriticalMsg), expectedCriticals);
    }

    // Walks of both kinds, mixed in any proportion, each meet the connection once: one walk
    // never takes another's mark for its own.
    void walksOfBothKindsInAnyMix()
    {
        OfflineConnections connections(1);
        const TcpConnectionList list = connections.list({0});
        LogCapture capture;
        // Each pair says how many filters and how many broadcasts follow each other in a round, so
        // that neither kind can rely on the other having run equally often.
        for (const auto &[filters, broadcasts] : {std::pair{1, 1}, {2, 1}, {1, 2}}) {
            for (int round = 0; round < 100; ++round) {
                for (int i = 0; i < filters; ++i)
                    QCOMPARE(list.allByClientProtocolVersionRange(-1, -1), list);
                // The connection has not shaken hands, so nothing is sent.
                for (int i = 0; i < broadcasts; ++i)
                    list.sendToClients(ServerErrorEvent("unsent"));
            }
        }
        // A connection wrongly taken as already met would be logged as a duplicate. For the
        // broadcasts, which send nothing here, this log is the only place where it would show.
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList());
    }

    void removeAllByUserSessionId()
    {
        OfflineConnections connections(4);
        connections.at(0)->setUserSessionId("a");
        connections.at(1)->setUserSessionId("b");
        connections.at(2)->setUserSessionId("a");
        TcpConnectionList list = connections.list({0, -1, 1, 2, 3, 1});
        LogCapture capture;
        list.removeAllByUserSessionId("a");
        // Both connections bound to "a" are gone, and so is the nullptr, which is logged once.
        // Unlike the filter by version, this removal keeps the repeated entry 1 and logs nothing
        // for it.
        QCOMPARE(list, connections.list({1, 3, 1}));
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList{"The nullptr encountered while a Connection* expected."});
    }
};

// Supplies main() with an application object and runs the slots. The generated moc code is
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestTcpConnectionPool)
#include "tst_tcp_connection_pool.moc"

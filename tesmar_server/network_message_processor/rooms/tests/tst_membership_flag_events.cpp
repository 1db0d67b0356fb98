/*
 * Runs a server, its message processor and a client in one process, so that a test can compare the
 * replies to requests with the events that the engine announces. Setup stores a user and a room,
 * starts the server and logs the client in. Both tests share that connection and that engine, and
 * each empties the event record before it sends the same request twice. The number of events left
 * then tells whether the second, unchanged value was stored again.
 */
#include "engine.h"
#include "engine_test_support.h"
#include "events/engine_event_type.h"
#include "messages/rooms/set_can_users_self_add_to_room_request.h"
#include "messages/rooms/set_can_users_self_add_to_room_response.h"
#include "messages/rooms/set_room_pinned_request.h"
#include "messages/rooms/set_room_pinned_response.h"
#include "network_message_processor.h"
#include "records/user_to_room_relation_set.h"
#include "rooms/room_engine.h"
#include "server/tesmar_server.h"
#include "server/tesmar_server_config.h"
#include "tcp_connection.h"
#include "tests/server_test_bed.h"
#include "users/user_engine.h"

#include <QDir>
#include <QtTest>

using namespace client_server_protocol;
using processor_test::ask;
using processor_test::errorText;
using processor_test::kPassword;
using test_support::NativeTestClient;

namespace {

const qint64 bob = 1;
const qint64 roomId = 1;

// How many events of the type the engine announced since the last call.
int countOf(engine_test::TestEngine &testEngine, EngineEventType type)
{
    // Reading takes the events out of the record, so one call answers for one type only: a second
    // call for another type would no longer see the events of the first batch.
    int count = 0;
    for (const engine_test::RecordedEvent &event : testEngine.takeEvents())
        count += event.type == type.value() ? 1 : 0;
    return count;
}

} // namespace

// What a membership flag and a room setting store, seen by the engine of an in-process server.
class TestMembershipFlagEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The user and the room are put in the engine before the server is built on it. The
        // processor is connected before the listeners start, so that no message can arrive without
        // a receiver.
        Engine *engine = m_testEngine.engine();
        engine->userEngine()->createUser(User(bob, QStringLiteral("bob"),
                                              User::calculatePasswordHash(kPassword),
                                              UserStatus::Active, false, UserProperties(), 1, 1));
        UserToRoomRelationProperties moderator;
        moderator.setIsModerator(true);
        engine->roomEngine()->createRoom(
            Room(roomId, RoomType::Public, QStringLiteral("team"), RoomProperties(), 1, 1),
            UserToRoomRelationSet({UserToRoomRelation(bob, roomId, moderator)}));
        // Port 0 lets the system pick a free port; the client asks the server for the real one
        // after the listeners have started.
        m_server = std::make_unique<TesmarServer>(
            TesmarServerConfig(HostPort(QStringLiteral("127.0.0.1"), 0), false,
                               QFileInfo(m_testEngine.path()).dir().filePath("attachments"), 1800,
                               604800),
            engine, nullptr);
        m_processor = std::make_unique<NetworkMessageProcessor>(m_server.get(), nullptr);
        connect(m_server.get(), &TesmarServer::networkMessage, m_processor.get(),
                &NetworkMessageProcessor::onNetworkMessage);
        m_server->restartTcpUdpListeners();
        m_client = std::make_unique<NativeTestClient>();
        QVERIFY(m_client->connectToServer(QHostAddress::LocalHost,
                                          m_server->listeningHostPort().port()));
        QVERIFY(m_client->handshake());
        const auto login = m_client->login("bob", kPassword, ClientType::LinuxDesktop, QString());
        QVERIFY(login && login->status() == LoginResponseStatus::Success);
    }

    void cleanupTestCase()
    {
        // Reverse order of creation: the processor holds a plain pointer to the server, and the
        // server one to the engine, which outlives both as a member.
        m_client.reset();
        m_processor.reset();
        m_server.reset();
    }

    // Every set is stored and announced, an unchanged value too.
    void flagStoredEachTime()
    {
        NativeTestClient &client = *m_client;
        m_testEngine.takeEvents();
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(errorText(ask<SetRoomPinnedResponse>(
                         client, SetRoomPinnedRequest(client.nextRequestId(), roomId, true))),
                     QString());
        }
        QCOMPARE(countOf(m_testEngine, EngineEventType::UserToRoomRelationUpdated), 2);
    }

    // A setting is stored only when it changes.
    void settingStoredOnChange()
    {
        NativeTestClient &client = *m_client;
        m_testEngine.takeEvents();
        // The first pass turns the setting from false to true and announces one RoomUpdated; the
        // second finds true already there, answers without an error and adds none.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(
                errorText(ask<SetCanUsersSelfAddToRoomResponse>(
                    client, SetCanUsersSelfAddToRoomRequest(client.nextRequestId(), roomId, true))),
                QString());
        }
        QCOMPARE(countOf(m_testEngine, EngineEventType::RoomUpdated), 1);
    }

private:
    engine_test::TestEngine m_testEngine;
    std::unique_ptr<TesmarServer> m_server;
    std::unique_ptr<NetworkMessageProcessor> m_processor;
    std::unique_ptr<NativeTestClient> m_client;
};

QTEST_GUILESS_MAIN(TestMembershipFlagEvents)
#include "tst_membership_flag_events.moc"

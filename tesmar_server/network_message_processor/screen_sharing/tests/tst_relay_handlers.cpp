#include "messages/attachment_transfer/attachment_checksum_calculation_progress_broadcast.h"
#include "messages/connection/ping_request.h"
#include "messages/connection/ping_response.h"
#include "messages/connection/server_error_event.h"
#include "messages/presence_and_calls/screen_sharing_finished_event.h"
#include "messages/real_time/camera_snapshot_broadcast.h"
#include "messages/real_time/typing_state_broadcast.h"
#include "messages/screen_sharing/notify_screen_sharing_finished_command.h"
#include "messages/screen_sharing/remote_user_input_event.h"
#include "remote_control/remote_control_access_keeper.h"
#include "sessions/user_session.h"
#include "tests/in_process_processor.h"

#include <QMap>
#include <QSharedPointer>
#include <QtTest>

using namespace client_server_protocol;
using processor_test::InProcessProcessor;
using test_support::NativeTestClient;

using MessagePointer = QSharedPointer<NetworkMessage>;
Q_DECLARE_METATYPE(MessagePointer)

namespace {

constexpr qint64 kAlice = 1;
constexpr qint64 kBob = 2;
constexpr qint64 kCarol = 3;
constexpr qint64 kRoom = 10;
constexpr qint64 kOtherRoom = 11;
constexpr qint64 kAttachment = 500;

} // namespace

// The broadcasts and commands relayed without a handler object: who receives them.
class TestRelayHandlers : public QObject
{
    Q_OBJECT

private slots:
    // Two sessions of alice ("alice2" with screen-sharing echo), bob in both rooms, carol only
    // in the other room; bob lets alice control his screen in the room.
    void initTestCase()
    {
        m_bed.addUser(kAlice, QStringLiteral("alice"));
        m_bed.addUser(kBob, QStringLiteral("bob"));
        m_bed.addUser(kCarol, QStringLiteral("carol"));
        m_bed.addRoom(kRoom, {kAlice, kBob});
        m_bed.addRoom(kOtherRoom, {kBob, kCarol});
        m_bed.addAttachment(kAttachment, kAlice, kRoom);
        for (const QString name : {"alice", "alice2", "bob", "carol"}) {
            QByteArray userSessionId;
            auto client = m_bed.login(name == "alice2" ? "alice" : name, &userSessionId);
            QVERIFY(client);
            m_sessionIds.insert(name, userSessionId);
            m_clients.insert(name, client.release());
        }
        m_bed.session(m_sessionIds.value("alice2"))
            ->setUserSessionSettings(UserSessionSettings(false, true, false));
        m_bed.session(m_sessionIds.value("bob"))
            ->remoteControlAccessKeeper()
            ->setRemoteControlEnabled(kRoom, FlatSet<qint64>({kAlice}));
    }

    void cleanupTestCase() { qDeleteAll(m_clients); }

    void relays_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<MessagePointer>("message");
        QTest::addColumn<int>("relayedType");
        QTest::addColumn<QStringList>("receivers");
        // The start of the error event the sender gets; empty for none.
        QTest::addColumn<QString>("senderError");

        const int progress = NetworkMessageType::AttachmentChecksumCalculationProgressBroadcast;
        QTest::newRow("checksum progress to the room, the sender too")
            << "alice"
            << MessagePointer(new AttachmentChecksumCalculationProgressBroadcast(kAttachment, 1))
            << progress << QStringList{"alice", "alice2", "bob"} << "";
        QTest::newRow("checksum progress from a non-member")
            << "carol"
            << MessagePointer(new AttachmentChecksumCalculationProgressBroadcast(kAttachment, 2))
            << progress << QStringList() << "Permission denied";
        QTest::newRow("checksum progress of an unknown attachment")
            << "alice" << MessagePointer(new AttachmentChecksumCalculationProgressBroadcast(9, 7))
            << progress << QStringList() << "Permission denied";

        const int snapshot = NetworkMessageType::CameraSnapshotBroadcast;
        QTest::newRow("camera snapshot to users of mutual rooms")
            << "carol" << MessagePointer(new CameraSnapshotBroadcast(kCarol, "jpeg")) << snapshot
            << QStringList{"bob", "carol"} << "";
        QTest::newRow("camera snapshot for another user")
            << "alice" << MessagePointer(new CameraSnapshotBroadcast(kBob, "jpeg2")) << snapshot
            << QStringList() << "session->userId() != broadcast.userId()";

        const int typing = NetworkMessageType::TypingStateBroadcast;
        QTest::newRow("typing, not to the sending session")
            << "alice" << MessagePointer(new TypingStateBroadcast(kAlice, kRoom, true, -1))
            << typing << QStringList{"alice2", "bob"} << "";
        QTest::newRow("typing for another user")
            << "alice" << MessagePointer(new TypingStateBroadcast(kBob, kRoom, true, 7)) << typing
            << QStringList() << "";

        const int finished = NetworkMessageType::ScreenSharingFinishedEvent;
        QTest::newRow("screen sharing finished, without echo")
            << "alice" << MessagePointer(new NotifyScreenSharingFinishedCommand(kRoom)) << finished
            << QStringList{"alice2", "bob"} << "";
        QTest::newRow("screen sharing finished, with echo")
            << "alice2" << MessagePointer(new NotifyScreenSharingFinishedCommand(kRoom)) << finished
            << QStringList{"alice", "alice2", "bob"} << "";
        QTest::newRow("screen sharing finished by a non-member")
            << "carol" << MessagePointer(new NotifyScreenSharingFinishedCommand(kRoom)) << finished
            << QStringList() << "Permission denied";

        const int input = NetworkMessageType::RemoteUserInputEvent;
        QTest::newRow("remote input where allowed")
            << "alice" << MessagePointer(new RemoteUserInputEvent(kRoom, kAlice, kBob, "keys"))
            << input << QStringList{"bob"} << "";
        QTest::newRow("remote input in a room where not allowed")
            << "alice"
            << MessagePointer(new RemoteUserInputEvent(kOtherRoom, kAlice, kBob, "keys2")) << input
            << QStringList() << "";
        QTest::newRow("remote input naming another master")
            << "carol" << MessagePointer(new RemoteUserInputEvent(kRoom, kAlice, kBob, "keys3"))
            << input << QStringList() << "";
    }

    void relays()
    {
        QFETCH(QString, sender);
        QFETCH(MessagePointer, message);
        QFETCH(int, relayedType);
        QFETCH(QStringList, receivers);
        QFETCH(QString, senderError);
        const auto type = NetworkMessageType::fromInt16Value(qint16(relayedType));
        NativeTestClient *sending = m_clients.value(sender);
        sending->send(*message);
        for (const QString &receiver : receivers)
            QVERIFY2(takeRelayed(m_clients.value(receiver), type, *message), qPrintable(receiver));
        // The others would have had it by the answers to pings sent after it.
        QVERIFY(roundTrip(sending));
        for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
            QVERIFY(roundTrip(it.value()));
            if (!receivers.contains(it.key()))
                QVERIFY2(!takeRelayed(it.value(), type, *message, 0), qPrintable(it.key()));
        }
        const auto error = sending->takeMessage(
            NetworkMessageType::ServerErrorEvent,
            senderError.isEmpty() ? 0 : NativeTestClient::defaultTimeoutMillis);
        QCOMPARE(bool(error), !senderError.isEmpty());
        if (error) {
            const QString text = static_cast<const ServerErrorEvent &>(*error).explanation();
            QVERIFY2(text.startsWith(senderError), qPrintable(text));
        }
        for (NativeTestClient *client : std::as_const(m_clients)) {
            while (client->payloadCount() > 0)
                client->takePayload(0);
        }
    }

private:
    // The relayed message itself: a broadcast unchanged, the screen-sharing end as the event
    // about the room that the command names.
    static bool takeRelayed(NativeTestClient *client, NetworkMessageType type,
                            const NetworkMessage &sent,
                            int timeoutMillis = NativeTestClient::defaultTimeoutMillis)
    {
        const auto relayed = client->takeMessage(type, timeoutMillis);
        if (!relayed)
            return false;
        if (type == NetworkMessageType::ScreenSharingFinishedEvent) {
            return static_cast<const ScreenSharingFinishedEvent &>(*relayed).roomId() ==
                   static_cast<const NotifyScreenSharingFinishedCommand &>(sent).roomId();
        }
        return relayed->toByteArray(false) == sent.toByteArray(false);
    }

    static bool roundTrip(NativeTestClient *client)
    {
        client->send(PingRequest(client->nextRequestId(), 0, 0));
        return bool(client->takeMessage(NetworkMessageType::PingResponse));
    }

    InProcessProcessor m_bed;
    QMap<QString, NativeTestClient *> m_clients;
    QMap<QString, QByteArray> m_sessionIds;
};

QTEST_GUILESS_MAIN(TestRelayHandlers)
#include "tst_relay_handlers.moc"

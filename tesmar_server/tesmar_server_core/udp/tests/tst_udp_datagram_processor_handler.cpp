#include "udp/udp_datagram_processor_handler.h"

#include "log_capture.h"
#include "messages/real_time/audio_frame_event.h"
#include "tests/server_test_context.h"
#include "udp_audio_test_client.h"
#include "udp_datagram_processor.h"
#include "wait_until.h"

#include <QSignalBlocker>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using client_server_protocol::AudioFrameEvent;
using server_core_test::TestServerContext;
using test_support::UdpAudioTestClient;

namespace {

const QHostAddress loopback(QStringLiteral("127.0.0.1"));
const QString unknownHashLine = QStringLiteral("UdpConnection not found by userSessionIdHash");

// A logged-in session and its UDP client.
struct Speaker {
    UserSession *session = nullptr;
    std::unique_ptr<UdpAudioTestClient> client;
};

} // namespace

// Users 1, 2 and 5 share room 10; the relay follows the server's sessions and memberships
// through the handler.
class TestUdpDatagramProcessorHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!TestServerContext::identity().isNull()); }

    void init()
    {
        m_log = std::make_unique<test_support::LogCapture>();
        m_server = TestServerContext::withManagersAndRoomMates();
        m_processor = std::make_unique<UdpDatagramProcessor>(nullptr);
        m_handler = std::make_unique<UdpDatagramProcessorHandler>(m_processor.get(), m_server.get(),
                                                                  nullptr);
        QSignalSpy restarted(m_processor.get(), &UdpDatagramProcessor::udpListenerRestarted);
        m_processor->restartUdpListener(0);
        QVERIFY(restarted.wait(30000));
        m_port = quint16(restarted.constFirst().at(0).toUInt());
        m_talker = speaker(1);
        m_listener = speaker(2);
        QVERIFY(m_talker.session && m_listener.session);
        m_talker.session->setUserIntercomSummary(summary(1, {}, {10}));
        m_listener.session->setUserIntercomSummary(summary(2, {10}, {}));
    }

    void cleanup()
    {
        m_talker = {};
        m_listener = {};
        m_handler.reset();
        m_processor.reset();
        m_server.reset();
        m_log.reset();
    }

    // The listener's datagram decrypts with its own key and carries its own session id and
    // the talker's frame; the talker hears itself once voice echo is on.
    void sessionsReachTheRelay()
    {
        QVERIFY(heard(m_listener, "frame"));
        m_talker.session->setUserIntercomSummary(summary(1, {10}, {10}));
        m_talker.session->setUserSessionSettings(UserSessionSettings(true, false, false));
        QVERIFY(heard(m_talker, "echo"));
    }

    // Every membership change reaches the relay; changes made with the engine's signals
    // blocked, as the user import makes them, reach it when the memberships are sent again.
    void membershipsReachTheRelay()
    {
        QVERIFY(heard(m_listener, "frame"));
        UserToRoomRelationEngine *memberships = m_server->engine()->userToRoomRelationEngine();
        memberships->deleteUserToRoomRelation(2, 10);
        // The relay takes the operations in order: what follows the deletion shows it arrived.
        Speaker other = speaker(5);
        other.session->setUserIntercomSummary(summary(5, {10}, {}));
        QVERIFY(heard(other, "after deletion"));
        takeFrames(m_listener);
        QVERIFY(talked("unheard"));
        QCOMPARE(takeFrames(m_listener), QList<QByteArray>());

        {
            const QSignalBlocker blocker(m_server->engine());
            m_server->addMember(2, 10);
        }
        QVERIFY(talked("still unheard"));
        QCOMPARE(takeFrames(m_listener), QList<QByteArray>());
        m_handler->sendUserToRoomRelations();
        QVERIFY(heard(m_listener, "imported"));
    }

    // A session that goes takes its relay connection with it.
    void sessionGoes()
    {
        QVERIFY(heard(m_listener, "frame"));
        delete m_listener.session;
        m_listener.session = nullptr;
        // The session's own datagram is logged as unknown too, besides the one behind it.
        QVERIFY(test_support::waitUntil([&] {
            const int before = int(m_log->texts().count(unknownHashLine));
            m_listener.client->sendHello(loopback, m_port);
            m_listener.client->sendUnknownSession(loopback, m_port);
            return test_support::waitUntil(
                [&] { return int(m_log->texts().count(unknownHashLine)) >= before + 2; }, 200);
        }));
    }

private:
    static UserIntercomSummary summary(qint64 userId, const QList<qint64> &listen,
                                       const QList<qint64> &talk)
    {
        return UserIntercomSummary(userId, listen, talk, {}, {});
    }

    // A new session of the user with its first key, and a client that knows it.
    Speaker speaker(qint64 userId)
    {
        Speaker result;
        UserSession *session = m_server->createSession(userId);
        if (!test_support::waitUntil([&] { return !session->udpCryptKey().isEmpty(); }))
            return result;
        result.session = session;
        result.client = std::make_unique<UdpAudioTestClient>(loopback);
        result.client->setUserSession(session->userSessionId(), session->udpCryptKey());
        return result;
    }

    // Waits until the relay has handled every datagram the client sent so far: it answers a
    // datagram of an unknown session, sent behind them, with a log line.
    bool flush(UdpAudioTestClient &client)
    {
        const int before = int(m_log->texts().count(unknownHashLine));
        client.sendUnknownSession(loopback, m_port);
        return test_support::waitUntil(
            [&] { return int(m_log->texts().count(unknownHashLine)) > before; });
    }

    bool talked(const QByteArray &frame)
    {
        m_talker.client->sendAudioFrame(frame, loopback, m_port);
        return flush(*m_talker.client);
    }

    // The frames of the audio events the client holds for its session.
    static QList<QByteArray> takeFrames(Speaker &speaker)
    {
        QList<QByteArray> frames;
        while (speaker.client->socket().hasPendingDatagrams()) {
            const std::optional<AudioFrameEvent> event =
                speaker.client->audioFrameEvent(speaker.client->socket().receiveDatagram().data());
            frames.append(event ? event->serializedAudioFrame() : QByteArray("undecodable"));
        }
        return frames;
    }

    // The talker says the frame until the hearer, telling the relay its address each time,
    // receives it from the talker's user; what the relay sends meanwhile goes to the settings
    // still on their way.
    bool heard(Speaker &hearer, const QByteArray &frame)
    {
        return test_support::waitUntil([&] {
            hearer.client->sendHello(loopback, m_port);
            if (!flush(*hearer.client) || !talked(frame))
                return false;
            test_support::waitUntil([&] { return hearer.client->socket().hasPendingDatagrams(); },
                                    100);
            while (hearer.client->socket().hasPendingDatagrams()) {
                const std::optional<AudioFrameEvent> event = hearer.client->audioFrameEvent(
                    hearer.client->socket().receiveDatagram().data());
                if (event && event->senderUserId() == m_talker.session->userId() &&
                    event->serializedAudioFrame() == frame)
                    return true;
            }
            return false;
        });
    }

    std::unique_ptr<test_support::LogCapture> m_log;
    std::unique_ptr<TestServerContext> m_server;
    std::unique_ptr<UdpDatagramProcessor> m_processor;
    std::unique_ptr<UdpDatagramProcessorHandler> m_handler;
    quint16 m_port = 0;
    Speaker m_talker;
    Speaker m_listener;
};

QTEST_GUILESS_MAIN(TestUdpDatagramProcessorHandler)
#include "tst_udp_datagram_processor_handler.moc"

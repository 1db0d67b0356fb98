#include "video/svc_video_quality_manager.h"

#include "messages/real_time/svc_video_frame_event.h"
#include "messages/real_time/svc_video_frame_event_confirmation_command.h"
#include "sessions/svc_video_frame.h"
#include "sessions/user_session.h"
#include "tests/server_test_context.h"

#include <QtTest>

#include <limits>
#include <memory>

using client_server_protocol::SvcVideoFrameEvent;
using client_server_protocol::SvcVideoFrameEventConfirmationCommand;
using server_core_test::TestServerContext;

namespace {

// Layer i carries 100 * (i + 1) bytes.
SvcVideoFrame frame(int layerCount, qint32 sequenceNumber = 7)
{
    QList<SvcVideoFrameLayer> layers;
    for (int i = 0; i < layerCount; ++i)
        layers.append(SvcVideoFrameLayer(QSize(160 << i, 90 << i), i,
                                         QByteArray(100 * (i + 1), char('a' + i))));
    return SvcVideoFrame(sequenceNumber, sequenceNumber % 2 == 0, layers, QSize(640, 360));
}

} // namespace

// Users 1, 2 and 5 send to the session of user 2, whose manager runs on a clock the test
// moves.
class TestSvcVideoQualityManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!TestServerContext::identity().isNull());
        m_server = TestServerContext::withManagersAndRoomMates();
        m_first = m_server->createSession(1);
        m_second = m_server->createSession(5);
        m_receiver = m_server->createSession(2);
    }

    void cleanupTestCase() { m_server.reset(); }

    void init()
    {
        m_now = 1000000;
        m_manager = std::make_unique<SvcVideoQualityManager>(nullptr, [this] { return m_now; });
    }

    // Each session has a manager of its own; the event ids of one receiver count its frames
    // across all senders, and a frame keeps everything but the layers it loses.
    void eventIds()
    {
        SvcVideoQualityManager *manager = m_receiver->svcVideoQualityManager();
        QVERIFY(manager != nullptr);
        QCOMPARE(manager->parent(), static_cast<QObject *>(m_receiver));
        QVERIFY(m_first->svcVideoQualityManager() != manager);
        QList<qint64> ids;
        for (UserSession *sender : {m_first, m_second, m_first}) {
            SvcVideoFrameEvent event;
            manager->onSvcVideoFrame(sender->userSessionId(), sender->userId(), frame(3, 4),
                                     &event);
            QVERIFY(!event.isNull());
            QCOMPARE(event.senderUserId(), sender->userId());
            QCOMPARE(event.svcVideoFrame(), frame(3, 4));
            ids.append(event.svcVideoFrameEventId());
        }
        QCOMPARE(ids, QList<qint64>({1, 2, 3}));
    }

    // A sender's frames never get more layers than its fewest so far; the count climbs back
    // only through the increase rule.
    void layerShaping_data()
    {
        QTest::addColumn<QList<int>>("offered");
        QTest::addColumn<QList<int>>("forwarded");
        QTest::newRow("three") << QList<int>{3, 3} << QList<int>{3, 3};
        QTest::newRow("four") << QList<int>{4} << QList<int>{3};
        QTest::newRow("two pins") << QList<int>{2, 3, 1, 3} << QList<int>{2, 2, 1, 1};
        QTest::newRow("none pins at one") << QList<int>{0, 3} << QList<int>{0, 1};
    }

    void layerShaping()
    {
        QFETCH(QList<int>, offered);
        QFETCH(QList<int>, forwarded);
        QList<int> result;
        for (int layerCount : offered) {
            const SvcVideoFrameEvent event = offer(m_first, frame(layerCount));
            const QList<SvcVideoFrameLayer> layers = event.svcVideoFrame().layers();
            QCOMPARE(layers, frame(layerCount).layers().mid(0, layers.size()));
            result.append(int(layers.size()));
        }
        QCOMPARE(result, forwarded);
        // Another sender starts at three.
        QCOMPARE(offer(m_second, frame(3)).svcVideoFrame().layers().size(), 3);
    }

    // A stream pinned at one layer gains one per 20000 ms of confirmations without
    // congestion, the first after 20000 ms of the manager's life. Frames keep coming at most
    // 10000 ms apart, or the stream would start again at three.
    void increase()
    {
        QCOMPARE(layersAfterConfirmed(m_first, frame(1)), 1);
        m_now += 10000;
        QCOMPARE(layersAfterConfirmed(m_first, frame(3)), 1);
        m_now += 9999;
        QCOMPARE(layersAfterConfirmed(m_first, frame(3)), 1);
        m_now += 1;
        QCOMPARE(layersAfterConfirmed(m_first, frame(3)), 1); // raised to 2
        m_now += 10000;
        QCOMPARE(layersAfterConfirmed(m_first, frame(3)), 2);
        m_now += 10000;
        QCOMPARE(layersAfterConfirmed(m_first, frame(3)), 2); // raised to 3
        m_now += 1;
        QCOMPARE(layersAfterConfirmed(m_first, frame(3)), 3);
    }

    // A receiver that never confirms gets 40 frames and then none from anybody; each refused
    // frame runs the decrease rule, at most one step per 2500 ms and none in the manager's
    // first 2500 ms. Unconfirmed frames stop counting after 10000 ms.
    void backPressure()
    {
        for (int i = 0; i < 40; ++i)
            QVERIFY(!offer(m_first, frame(3)).isNull());
        QVERIFY(offer(m_first, frame(3)).isNull());
        m_now += 2499;
        QVERIFY(offer(m_second, frame(3)).isNull());
        m_now += 1;
        QVERIFY(offer(m_second, frame(3)).isNull()); // the first stream: 2 layers
        m_now += 2499;
        QVERIFY(offer(m_first, frame(3)).isNull());
        m_now += 1;
        QVERIFY(offer(m_first, frame(3)).isNull()); // the second stream: 2 layers
        m_now += 2500;
        QVERIFY(offer(m_first, frame(3)).isNull()); // the first stream: 1 layer
        m_now += 2500;
        QVERIFY(offer(m_second, frame(3)).isNull()); // the second stream: 1 layer
        QCOMPARE(m_now - 1000000, 10000);
        m_now += 1;
        const SvcVideoFrameEvent event = offer(m_first, frame(3));
        QCOMPARE(event.svcVideoFrameEventId(), 41);
        QCOMPARE(event.svcVideoFrame().layers().size(), 1);
        QCOMPARE(offer(m_second, frame(3)).svcVideoFrame().layers().size(), 1);
    }

    // The lag ratio, from the first 32 confirmed frames of a stream and then from each newer
    // pair, lowers the layers when it is above 0.08. Frames are sent 10 ms apart unless
    // the row says otherwise.
    void lagRatio_data()
    {
        QTest::addColumn<QList<qint64>>("sentSteps");
        QTest::addColumn<QList<qint64>>("confirmedSteps");
        QTest::addColumn<int>("layers");
        const QList<qint64> onTime(33, 10);
        QList<qint64> slow(32, 12);
        QTest::newRow("on time") << onTime << onTime << 3;
        QTest::newRow("31 slow confirmations")
            << QList<qint64>(31, 10) << QList<qint64>(31, 12) << 3;
        QTest::newRow("32 slow confirmations") << QList<qint64>(32, 10) << slow << 2;
        QTest::newRow("slower than 0.08") << QList<qint64>(32, 10) << QList<qint64>(32, 11) << 2;
        QTest::newRow("not slower than 0.08")
            << QList<qint64>(32, 100) << QList<qint64>(32, 108) << 3;
        QList<qint64> lateLast = onTime;
        lateLast.last() = 30;
        QTest::newRow("33rd late by 2 intervals") << onTime << lateLast << 2;
        lateLast.last() = 20;
        QTest::newRow("33rd late by 1 interval") << onTime << lateLast << 3;
        QTest::newRow("sent within one millisecond")
            << QList<qint64>(33, 0) << QList<qint64>(33, 10) << 3;
        QList<qint64> extreme(33, 0);
        for (int i = 0; i < extreme.size(); ++i)
            extreme[i] = i % 2 == 0 ? std::numeric_limits<qint64>::min()
                                    : std::numeric_limits<qint64>::max();
        QTest::newRow("extreme client clock") << onTime << extreme << 2;
    }

    void lagRatio()
    {
        QFETCH(QList<qint64>, sentSteps);
        QFETCH(QList<qint64>, confirmedSteps);
        QFETCH(int, layers);
        m_now += 3000;
        QList<qint64> ids;
        for (qint64 step : sentSteps) {
            ids.append(offer(m_first, frame(3)).svcVideoFrameEventId());
            m_now += step;
        }
        // Unknown ids are no samples.
        confirm(0, 5);
        confirm(9999, 5);
        qint64 clientMillis = -1000;
        for (int i = 0; i < ids.size(); ++i) {
            // Extreme values stand as they are, the others add up.
            const qint64 step = confirmedSteps.at(i);
            const bool isExtreme = step == std::numeric_limits<qint64>::min() ||
                                   step == std::numeric_limits<qint64>::max();
            clientMillis = isExtreme ? step : clientMillis + step;
            confirm(ids.at(i), clientMillis);
        }
        QCOMPARE(offer(m_first, frame(3)).svcVideoFrame().layers().size(), layers);
    }

private:
    SvcVideoFrameEvent offer(UserSession *sender, const SvcVideoFrame &offered)
    {
        SvcVideoFrameEvent event;
        m_manager->onSvcVideoFrame(sender->userSessionId(), sender->userId(), offered, &event);
        return event;
    }

    void confirm(qint64 svcVideoFrameEventId, qint64 clientUtcMillis)
    {
        m_manager->onFrameConfirmation(
            SvcVideoFrameEventConfirmationCommand(svcVideoFrameEventId, clientUtcMillis));
    }

    // The layers of the frame as forwarded, which is then confirmed at once.
    int layersAfterConfirmed(UserSession *sender, const SvcVideoFrame &offered)
    {
        const SvcVideoFrameEvent event = offer(sender, offered);
        confirm(event.svcVideoFrameEventId(), m_now);
        return int(event.svcVideoFrame().layers().size());
    }

    std::unique_ptr<TestServerContext> m_server;
    UserSession *m_first = nullptr;
    UserSession *m_second = nullptr;
    UserSession *m_receiver = nullptr;
    qint64 m_now = 0;
    std::unique_ptr<SvcVideoQualityManager> m_manager;
};

QTEST_GUILESS_MAIN(TestSvcVideoQualityManager)
#include "tst_svc_video_quality_manager.moc"

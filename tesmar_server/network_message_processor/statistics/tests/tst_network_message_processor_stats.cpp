#include "log_capture.h"
#include "statistics/impl/network_message_processor_stats.h"
#include "wait_until.h"

#include <QtTest>

using client_server_protocol::NetworkMessageType;
using network_message_processor_impl::NetworkMessageProcessorStats;
using test_support::LogCapture;
using test_support::waitUntil;

namespace {

const qint64 kNanosPerMilli = 1000000;

} // namespace

class TestNetworkMessageProcessorStats : public QObject
{
    Q_OBJECT

private slots:
    void slowMessageWarning_data()
    {
        QTest::addColumn<qint64>("nanos");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("50.9 ms") << 50900000LL << QStringList();
        QTest::newRow("one nanosecond under 51 ms") << 50999999LL << QStringList();
        QTest::newRow("51 ms") << 51 * kNanosPerMilli
                               << QStringList{"51 millis elapsed by PingRequest"};
        QTest::newRow("whole milliseconds, rounded down")
            << 1234999999LL << QStringList{"1234 millis elapsed by PingRequest"};
    }

    void slowMessageWarning()
    {
        QFETCH(qint64, nanos);
        QFETCH(QStringList, warnings);
        NetworkMessageProcessorStats stats(nullptr);
        LogCapture log;
        stats.addElapsedNanos(NetworkMessageType::PingRequest, nanos);
        QCOMPARE(log.texts(QtWarningMsg), warnings);
    }

    // Largest total first, in whole milliseconds; each line covers its own interval only.
    void summaryPerInterval()
    {
        NetworkMessageProcessorStats stats(nullptr, 20);
        LogCapture log;
        stats.addElapsedNanos(NetworkMessageType::PingRequest, 2 * kNanosPerMilli);
        stats.addElapsedNanos(NetworkMessageType::LoginRequest, 30 * kNanosPerMilli + 999999);
        stats.addElapsedNanos(NetworkMessageType::PingRequest, 3 * kNanosPerMilli);
        stats.addElapsedNanos(NetworkMessageType::HandshakeRequest, 400000);
        QVERIFY(waitUntil([&] { return log.count(QtDebugMsg) >= 2; }, 10000));
        const QStringList lines = log.texts(QtDebugMsg);
        QCOMPARE(lines.at(0), "NetworkMessageProcessorStats[LoginRequest:1:30, PingRequest:2:5, "
                              "HandshakeRequest:1:0]");
        QCOMPARE(lines.at(1), "NetworkMessageProcessorStats[]");
    }

    // The clock of one dispatch reaches the type's counter.
    void measuredDispatch()
    {
        NetworkMessageProcessorStats stats(nullptr);
        LogCapture log;
        stats.onProcessingStarted();
        QTest::qSleep(60);
        stats.onProcessingFinished(NetworkMessageType::LogoutRequest);
        const QStringList warnings = log.texts(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().endsWith(" millis elapsed by LogoutRequest"),
                 qPrintable(warnings.first()));
        stats.dump();
        QVERIFY(log.texts(QtDebugMsg)
                    .constLast()
                    .startsWith("NetworkMessageProcessorStats[LogoutRequest:1:"));
    }
};

QTEST_GUILESS_MAIN(TestNetworkMessageProcessorStats)
#include "tst_network_message_processor_stats.moc"

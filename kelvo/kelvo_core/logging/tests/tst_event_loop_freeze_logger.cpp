#include "log_capture.h"
#include "logging/event_loop_freeze_logger.h"

#include <QRegularExpression>
#include <QThread>
#include <QtTest>

class TestEventLoopFreezeLogger : public QObject
{
    Q_OBJECT

private slots:
    void oneWarningForBlockedLoop()
    {
        QThread::currentThread()->setObjectName("TestThread");
        test_support::LogCapture capture;
        EventLoopFreezeLogger logger;
        QTest::qWait(300);
        QThread::msleep(1500);
        QTest::qWait(500);

        // Shorter stalls of a loaded machine may add lines of their own.
        const QRegularExpression pattern("^Freeze for (\\d+) millis in \"TestThread\"$");
        QList<int> longDelays;
        for (const QString &text : capture.texts(QtWarningMsg)) {
            const QRegularExpressionMatch match = pattern.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            if (match.captured(1).toInt() >= 1000)
                longDelays.append(match.captured(1).toInt());
        }
        QCOMPARE(longDelays.size(), 1);
        QVERIFY2(longDelays.first() >= 1300, qPrintable(QString::number(longDelays.first())));
    }

    // The time from construction to the loop's first turn is no freeze of the loop.
    void noWarningBeforeTheLoopRuns()
    {
        test_support::LogCapture capture;
        EventLoopFreezeLogger logger;
        QThread::msleep(1500);
        QTest::qWait(500);
        const QRegularExpression pattern("^Freeze for (\\d+) millis in");
        for (const QString &text : capture.texts(QtWarningMsg)) {
            const QRegularExpressionMatch match = pattern.match(text);
            QVERIFY2(match.hasMatch() && match.captured(1).toInt() < 1000, qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(TestEventLoopFreezeLogger)
#include "tst_event_loop_freeze_logger.moc"

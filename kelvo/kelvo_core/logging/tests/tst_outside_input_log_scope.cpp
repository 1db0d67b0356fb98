#include "log_capture.h"
#include "logging/outside_input_log_scope.h"

#include <QtTest>

using test_support::LogCapture;

namespace {

qint64 s_nowMillis = 0;

qint64 testClock()
{
    return s_nowMillis;
}

const QMessageLogContext kSite("site.cpp", 10, "void Reader::read()", "default");
const QMessageLogContext kOtherSite("site.cpp", 20, "void Reader::read()", "default");

// The text the handler writes for the line, or "left out".
QString admitted(const QMessageLogContext &context, QtMsgType type = QtCriticalMsg,
                 const QString &line = QStringLiteral("Bad input"))
{
    QString text = line;
    return OutsideInputLogScope::admit(type, context, &text) ? text : QStringLiteral("left out");
}

} // namespace

class TestOutsideInputLogScope : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test starts in a time of its own, with the kinds of earlier tests forgotten.
        OutsideInputLogScope::setClock(&testClock);
        for (int i = 0; i < 2; ++i) {
            s_nowMillis += 100 * OutsideInputLogScope::intervalMillis;
            OutsideInputLogScope::writeSuppressedCounts();
        }
    }

    void cleanupTestCase() { OutsideInputLogScope::setClock(nullptr); }

    // The first line of a kind is written as it is, the next ones of that minute are left out,
    // and the first after it says how many there were; debug and info lines always pass.
    void oneLinePerKindAndSourceAndMinute()
    {
        QCOMPARE(admitted(kSite), QString("Bad input"));
        {
            const OutsideInputLogScope scope(QStringLiteral("10.0.0.1"));
            QCOMPARE(admitted(kSite), QString("Bad input"));
            QCOMPARE(admitted(kSite, QtDebugMsg), QString("Bad input"));
            QCOMPARE(admitted(kSite, QtInfoMsg), QString("Bad input"));
            for (int i = 0; i < 99; ++i)
                QCOMPARE(admitted(kSite, i % 2 ? QtWarningMsg : QtCriticalMsg),
                         QString("left out"));
            QCOMPARE(admitted(kOtherSite), QString("Bad input"));
            QCOMPARE(admitted(kSite, QtCriticalMsg, "Other input"), QString("Other input"));
            {
                const OutsideInputLogScope inner(QStringLiteral("10.0.0.2"));
                QCOMPARE(admitted(kSite), QString("Bad input"));
            }
            s_nowMillis += OutsideInputLogScope::intervalMillis - 1;
            QCOMPARE(admitted(kSite), QString("left out"));
            s_nowMillis += 1;
            QCOMPARE(admitted(kSite),
                     QString("101 more lines like this from 10.0.0.1 were left out in the last "
                             "60 s: Bad input"));
            QCOMPARE(admitted(kSite), QString("left out"));
            // The one left out since is counted by the timer; after a quiet minute the next
            // line is written as it is.
            s_nowMillis += OutsideInputLogScope::intervalMillis;
            OutsideInputLogScope::writeSuppressedCounts();
            s_nowMillis += OutsideInputLogScope::intervalMillis;
            QCOMPARE(admitted(kSite), QString("Bad input"));
        }
        QCOMPARE(admitted(kSite), QString("Bad input"));
    }

    // A count that no later line reports is written at its own site once its minute is over.
    void countsWithoutALaterLineAreWritten()
    {
        {
            const OutsideInputLogScope scope(QStringLiteral("10.0.0.3"));
            QCOMPARE(admitted(kSite, QtWarningMsg), QString("Bad input"));
            QCOMPARE(admitted(kSite, QtWarningMsg), QString("left out"));
            QCOMPARE(admitted(kSite, QtWarningMsg), QString("left out"));
        }
        LogCapture capture;
        OutsideInputLogScope::writeSuppressedCounts();
        QCOMPARE(capture.count(), 0);
        s_nowMillis += OutsideInputLogScope::intervalMillis;
        OutsideInputLogScope::writeSuppressedCounts();
        OutsideInputLogScope::writeSuppressedCounts();
        QCOMPARE(capture.count(), 1);
        const test_support::CapturedLogLine line = capture.lines().first();
        QCOMPARE(line.type, QtWarningMsg);
        QCOMPARE(line.text,
                 QString("2 more lines like this from 10.0.0.3 were left out in the last 60 s: "
                         "Bad input"));
        QCOMPARE(line.function, QString("void Reader::read()"));
        QCOMPARE(line.line, 10);
    }

    // Past the tracked kinds, new sources and texts share one count per position, so that
    // neither can grow the memory or the log without bound.
    void manyKindsShareOneCount()
    {
        for (int i = 0; i < OutsideInputLogScope::maxTrackedKinds; ++i) {
            const OutsideInputLogScope scope(QStringLiteral("source %1").arg(i % 100));
            const QString text = QStringLiteral("Bad input %1").arg(i);
            QCOMPARE(admitted(kOtherSite, QtCriticalMsg, text), text);
        }
        int written = 0;
        for (int i = 0; i < 1000; ++i) {
            const OutsideInputLogScope scope(QStringLiteral("late source %1").arg(i % 10));
            written +=
                admitted(kOtherSite, QtCriticalMsg, QString::number(i)) != QString("left out");
        }
        QCOMPARE(written, 1);
        s_nowMillis += OutsideInputLogScope::intervalMillis;
        LogCapture capture;
        OutsideInputLogScope::writeSuppressedCounts();
        QCOMPARE(capture.texts(),
                 QStringList("999 more lines like this from other sources were left out in the "
                             "last 60 s."));
    }
};

QTEST_GUILESS_MAIN(TestOutsideInputLogScope)
#include "tst_outside_input_log_scope.moc"

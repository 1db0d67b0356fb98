/*
 * Checks the health figures, the crash reports and the simulated crash against a server running as
 * a process of its own. Most tests share one server and one administrator client; the crash test
 * starts its own server for each row, because the process does not survive it. What the server
 * answers is compared with what the test can learn from outside: /proc, the file system, the
 * output of the process and the files in its crash report folder. That folder is known only from a
 * line the server prints, so it can be looked up only once the server has started.
 */
#include "messages/connection/ping_request.h"
#include "messages/server_administration/delete_server_crash_reports_request.h"
#include "messages/server_administration/delete_server_crash_reports_response.h"
#include "messages/server_administration/server_crash_reports_request.h"
#include "messages/server_administration/server_crash_reports_response.h"
#include "messages/server_administration/server_health_request.h"
#include "messages/server_administration/server_health_response.h"
#include "messages/server_administration/simulate_server_crash_request.h"
#include "tests/server_test_bed.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QThread>
#include <QtTest>

using namespace client_server_protocol;
using processor_test::ServerTestBed;
using test_support::NativeTestClient;

namespace {

template <class Message>
std::unique_ptr<Message> take(NativeTestClient &client, NetworkMessageType type)
{
    // Ownership moves from the base pointer to the returned one, and null stays null when no
    // message came. The cast is unchecked, so type must be the one that belongs to Message.
    return std::unique_ptr<Message>(static_cast<Message *>(client.takeMessage(type).release()));
}

// A value in kB of a /proc status file, in bytes; -1 when missing.
qint64 procBytes(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The anchors with the multiline option make the key match a whole line, so a longer name that
    // merely contains it is passed over. "VmRSS:    2048 kB" gives 2048 * 1024 = 2097152.
    const QRegularExpression line("^" + key + ":\\s+(\\d+) kB$",
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() * 1024 : -1;
}

// The folder the server reports for its crash reports at start.
QString crashReportsDir(ServerTestBed &bed)
{
    // The path is taken from between the quotes of the printed line; without such a line the
    // result is an empty string.
    const QRegularExpression line(
        QStringLiteral("Current Crash Reports directory:\\s+\"([^\"]+)\""));
    const QRegularExpressionMatch match = line.match(bed.process().output());
    return match.hasMatch() ? match.captured(1) : QString();
}

QStringList crashReports(NativeTestClient &client, qint32 limit)
{
    client.send(ServerCrashReportsRequest(client.nextRequestId(), limit));
    const auto response =
        take<ServerCrashReportsResponse>(client, NetworkMessageType::ServerCrashReportsResponse);
    // A missing answer becomes a list with one text, so it can't be mistaken for the empty list
    // that several checks expect.
    return response ? response->crashReports() : QStringList{QStringLiteral("no response")};
}

// For answers that the client does not decode.
bool receivesPayloadOfType(NativeTestClient &client, NetworkMessageType type)
{
    // Payloads of other types are taken and dropped on the way, so a message the test still needs
    // must be read before this call. A null payload ends the search.
    for (QByteArray payload = client.takePayload(); !payload.isNull();
         payload = client.takePayload()) {
        if (NativeTestClient::payloadType(payload) == type)
            return true;
    }
    return false;
}

// An answer shows that the server is still running and still handles requests, which is how a
// crash that must not happen is ruled out.
bool pings(NativeTestClient &client)
{
    client.send(PingRequest(client.nextRequestId(), 1, 1));
    return client.takeMessage(NetworkMessageType::PingResponse) != nullptr;
}

// The sanitizer leaves the fault signals to the program's own handlers.
QProcessEnvironment crashCaptureEnvironment()
{
    // The environment starts empty, not as a copy of the test's own, and holds this one variable.
    // If the sanitizer took the fault signals itself, the server's handlers would not get to write
    // the report that the test reads.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("handle_segv=0:handle_sigfpe=0:handle_sigbus=0:"
                                      "handle_sigill=0:detect_stack_use_after_return=0:"
                                      "allow_user_segv_handler=1:detect_leaks=0"));
    return environment;
}

} // namespace

// Server health and crash reports for administrators, through a running server.
class TestServerHealthHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bed.addUser(1, QStringLiteral("alice"));
        m_bed.addUser(3, QStringLiteral("carol"), true);
        // Taken before the server starts, so it is a lower bound for every time the server
        // reports. If it is 1000 and the answer is in at 6000, the uptime can be at most 5000.
        m_startUtcMillis = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(m_bed.start());
        m_admin = m_bed.login(QStringLiteral("carol"));
        QVERIFY(m_admin);
    }

    // Figures of the running process and machine, as /proc and the file system tell them.
    void health()
    {
        m_admin->send(ServerHealthRequest(m_admin->nextRequestId()));
        const auto response =
            take<ServerHealthResponse>(*m_admin, NetworkMessageType::ServerHealthResponse);
        QVERIFY(response);
        // Taken after the answer, which makes it the upper bound for the uptime and the sampling
        // time.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        QVERIFY(!response->tesmarServerVersion().isEmpty());
        // The same program is run once more just to print its version. The leading space in the
        // search makes the version match from its start: "2.1" is not found inside "12.1".
        test_support::ServerProcess versionRun(QStringLiteral(TESMAR_SERVER_APP_PATH));
        versionRun.startWithArguments({QStringLiteral("--version")});
        QCOMPARE(versionRun.waitForExit(), 0);
        QVERIFY2(versionRun.output().contains(' ' + response->tesmarServerVersion()),
                 qPrintable(versionRun.output()));
        QCOMPARE(response->tesmarServerMinProtocolVersion(), 21);
        QCOMPARE(response->tesmarServerMaxProtocolVersion(), 21);
        QVERIFY(response->tesmarServerUptimeInMillis() >= 0);
        QVERIFY(response->tesmarServerUptimeInMillis() <= now - m_startUtcMillis);
        // The client that asks is itself one connection and one session, so zero would be wrong;
        // an exact number is not demanded.
        QVERIFY(response->numberOfTcpConnections() >= 1);
        QVERIFY(response->numberOfUserSessions() >= 1);

        const TesmarServerHealth &health = response->tesmarServerHealth();
        QVERIFY(health.samplingTimestampInMillis() >= m_startUtcMillis);
        QVERIFY(health.samplingTimestampInMillis() <= now);
        const qint64 memTotal = procBytes(QStringLiteral("/proc/meminfo"), "MemTotal");
        // The total is fixed for the machine and can be compared exactly, while free memory
        // changes all the time and gets only a range.
        QCOMPARE(health.totalRamInBytes(), memTotal);
        QVERIFY(health.freeRamInBytes() > 0 && health.freeRamInBytes() <= memTotal);
        const qint64 rss =
            procBytes(QStringLiteral("/proc/%1/status").arg(m_bed.process().processId()), "VmRSS");
        QVERIFY(rss > 0);
        // The memory of the server changes between its own sample and the reading here, so a
        // factor of two either way is allowed: with 100 MB read here, anything between 50 and 200
        // MB passes.
        QVERIFY2(health.ramUsedByCurrentProcessInBytes() > rss / 2 &&
                     health.ramUsedByCurrentProcessInBytes() < rss * 2,
                 qPrintable(QString::number(health.ramUsedByCurrentProcessInBytes())));
        QCOMPARE(health.totalDiskSpaceInBytes(),
                 QStorageInfo(m_bed.process().storageDir()).bytesTotal());
        QVERIFY(health.diskSpaceUsedByDatabaseInBytes() > 0);
        QVERIFY(health.diskSpaceUsedByDatabaseInBytes() <= health.totalDiskSpaceInBytes());
        // The percentages may add up over the cores, so the limit grows with them: 400 on a
        // machine with 4.
        const double cores = QThread::idealThreadCount();
        for (double percent :
             {health.totalCpuUsageInPercents(), health.cpuUsageByCurrentProcessInPercents(),
              health.cpuUsageByMainThreadInPercents()})
            QVERIFY2(percent >= 0 && percent <= 100 * cores, qPrintable(QString::number(percent)));
    }

    // Refused to anyone else, with the error response where the response carries one; the
    // crash is not simulated.
    void administratorsOnly()
    {
        auto alice = m_bed.login(QStringLiteral("alice"));
        QVERIFY(alice);
        // The base class pointers let one loop send requests of different types. Each id is drawn
        // when the list is built and read back from the request to find its answer.
        const QList<std::shared_ptr<Request>> requests{
            std::make_shared<ServerHealthRequest>(alice->nextRequestId()),
            std::make_shared<ServerCrashReportsRequest>(alice->nextRequestId(), 2),
            std::make_shared<DeleteServerCrashReportsRequest>(alice->nextRequestId())};
        for (const auto &request : requests) {
            alice->send(*request);
            QCOMPARE(ServerTestBed::answerErrorText(*alice, request->requestId()),
                     QStringLiteral("Permission denied: Admin rights required."));
        }
        // Type 0 is the one that crashes the main thread when an administrator sends it. Here the
        // health request that follows must still be answered, which proves that the process
        // survived.
        alice->send(SimulateServerCrashRequest(alice->nextRequestId(), 0));
        QVERIFY(receivesPayloadOfType(*alice, NetworkMessageType::SimulateServerCrashResponse));
        const qint32 requestId = alice->nextRequestId();
        alice->send(ServerHealthRequest(requestId));
        QCOMPARE(ServerTestBed::answerErrorText(*alice, requestId),
                 QStringLiteral("Permission denied: Admin rights required."));
        // The refusal is also found in the server's output, with the name of the operation and of
        // the user.
        QVERIFY(m_bed.process().output().contains(
            "Permission denied, operation 'SimulateServerCrashRequest', user 'alice'"));
    }

    // The newest reports first, as many as asked; none after they are deleted. A crash type
    // other than 0 and 1 does nothing.
    void crashReportsNewestFirst()
    {
        const QDir dir(crashReportsDir(m_bed));
        QVERIFY(!dir.path().isEmpty() && dir.exists());
        // The folder must be empty at this point, or the counts below would be off.
        QCOMPARE(crashReports(*m_admin, 2), QStringList());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QStringList paths;
        // The ages come out as 0, 3, 1, 4, 2, so neither the order of writing nor its reverse
        // matches the order by time. Age 0 is the newest report.
        for (int i = 0; i < 5; ++i) {
            // Written in another order than their times.
            const int age = (i * 3) % 5;
            QFile file(dir.filePath(QStringLiteral("crash-test-%1.log").arg(age)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The last two bytes are one character in UTF-8; text() below expects it decoded, so a
            // server that read the file in another encoding would fail.
            file.write("report " + QByteArray::number(age) + " \xc3\xa9");
            // Written through first, so that closing leaves the time alone.
            QVERIFY(file.flush());
            // Each step of age is 10 seconds, so age 3 lies 30 seconds back. The wide steps keep
            // the order clear even where file times are coarse.
            QVERIFY(file.setFileTime(now.addSecs(-10 * age), QFileDevice::FileModificationTime));
        }
        // A report in the answer is the file's absolute path, a blank line and then the content,
        // with carriage returns in the separator whatever the platform.
        const auto text = [&dir](int age) {
            return "File: " +
                   QFileInfo(dir.filePath(QStringLiteral("crash-test-%1.log").arg(age)))
                       .absoluteFilePath() +
                   "\r\n\r\nreport " + QString::number(age) + QStringLiteral(" \u00e9");
        };
        // A limit of 2 gives ages 0 and 1, a limit above the number of files gives all 5, and zero
        // or a negative limit gives none.
        QCOMPARE(crashReports(*m_admin, 2), QStringList({text(0), text(1)}));
        QCOMPARE(crashReports(*m_admin, 9).size(), 5);
        QCOMPARE(crashReports(*m_admin, 0), QStringList());
        QCOMPARE(crashReports(*m_admin, -1), QStringList());

        m_admin->send(DeleteServerCrashReportsRequest(m_admin->nextRequestId()));
        const auto deleted = take<DeleteServerCrashReportsResponse>(
            *m_admin, NetworkMessageType::DeleteServerCrashReportsResponse);
        QVERIFY(deleted);
        QCOMPARE(deleted->error().errorCode(), ResponseErrorCode::NoError);
        QCOMPARE(crashReports(*m_admin, 9), QStringList());
        // The folder is read directly too, so that the reports are known to be deleted and not
        // just left out of the answer.
        QCOMPARE(dir.entryList({QStringLiteral("*.log")}, QDir::Files), QStringList());

        // The unknown type is still answered; the ping and the empty list then show that nothing
        // crashed and no report was written.
        m_admin->send(SimulateServerCrashRequest(m_admin->nextRequestId(), 7));
        QVERIFY(receivesPayloadOfType(*m_admin, NetworkMessageType::SimulateServerCrashResponse));
        QVERIFY(pings(*m_admin));
        QCOMPARE(crashReports(*m_admin, 9), QStringList());
    }

    // A crash of the main thread or of a worker thread writes a report and ends the process.
    void simulatedCrash_data()
    {
        // The column type must be the same as in the rows and in QFETCH, which is why the rows
        // spell out qint8.
        QTest::addColumn<qint8>("crashThreadType");
        QTest::addColumn<QString>("thread");
        // With an empty name the test only asks for the "Thread: " label; the worker row demands
        // the full thread name.
        QTest::newRow("main thread") << qint8(0) << QString();
        QTest::newRow("worker thread")
            << qint8(1) << QStringLiteral("ExecutionMonitorCrashSimulatorWorkerThread");
    }

    void simulatedCrash()
    {
        QFETCH(qint8, crashThreadType);
        QFETCH(QString, thread);
        // A server of its own for each row: the crash ends the process, and m_bed has to stay
        // usable.
        ServerTestBed bed;
        bed.addUser(3, QStringLiteral("carol"), true);
        QVERIFY(bed.start(QStringList(), crashCaptureEnvironment()));
        auto admin = bed.login(QStringLiteral("carol"));
        QVERIFY(admin);
        const QDir dir(crashReportsDir(bed));
        QVERIFY(!dir.path().isEmpty());
        admin->send(SimulateServerCrashRequest(admin->nextRequestId(), crashThreadType));
        // The crashed process is expected to give -1, unlike the 0 of the orderly --version run.
        // The report is looked for only after the exit, when it can no longer change.
        QCOMPARE(bed.process().waitForExit(), -1);
        const QStringList names = dir.entryList({QStringLiteral("*.log")}, QDir::Files);
        QCOMPARE(names.size(), 1);
        QFile file(dir.filePath(names.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString report = QString::fromUtf8(file.readAll());
        QVERIFY(report.startsWith("Please, send this crash report to application manufacturer."));
        QVERIFY2(report.contains("Thread: " + thread), qPrintable(report));
    }

private:
    ServerTestBed m_bed;
    // Declared after m_bed, so the client is destroyed before the server it talks to.
    std::unique_ptr<NativeTestClient> m_admin;
    qint64 m_startUtcMillis = 0;
};

QTEST_GUILESS_MAIN(TestServerHealthHandlers)
#include "tst_server_health_handlers.moc"

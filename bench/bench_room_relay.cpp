// Room relay through the real server program over TLS. tesmar_server_app runs as a child process
// over a temporary storage directory holding 5,001 users, a room of 100 members (users 0-99)
// and one of 1,000 (users 0-999); the clients log in as those users over TLS, spread over
// client threads (RelayClientFleet), and the figures come out as the rows of a table:
//
// - Load: the 100 members logged in, 10 of them sending, each keeping 10 CreateTextMessageRequest
//   in flight, 200 messages each; every member, senders included, receives every message. The
//   deliveries per second (events received by all members over the time from the first send to
//   the last receipt) and the delay from a send to each receipt (p50, p99), in three rounds, with
//   the processor time of the client and of the server meanwhile.
// - One message alone: a member sends one message and waits until every member has it, 200
//   times; the p50 and p99 of the time until the last member received it, in the room of 100 and
//   in the room of 1,000.
// - The commit's share: the server holds a pass's answers and events until its transaction is
//   committed, and the commit waits for the database file's sync to the disk. A second server
//   over storage on tmpfs (/dev/shm), where a sync costs nearly nothing, runs the same again:
//   the difference of the lone messages' times is what the sync adds to a lone message, and the
//   tmpfs figure is what lies beyond it. A sync of the bench's own file in the storage folder is
//   timed beside it, as a check.
// - Memory: a fresh server, one connection logged in, then 5,000 more logged in and left idle a
//   few seconds; the growth of the server's resident memory per connection, and whether it stays
//   within the goal of 40 kB.
// - Logins: a fresh server, 1,000 users each logging in over a new TLS connection; then again,
//   each offering the TLS session ticket it kept from its first connection (TLS 1.3), with the
//   count of sessions the server resumed. Three times each, medians.
// - Last line: the relay's deliveries per second against the broadcast deliveries per second of
//   the bare transport (bench_transport with 100 connections, run as a child process).
//
// With --memory-only it measures the memory alone, with --logins-only the logins alone, with
// --lone-only the lone messages to the room of 1,000 alone (on tmpfs where there is one), with
// the processor time they take, and with --load-only 20 rounds of the load, for a profile. Its
// other arguments are ignored, so that scripts/bench can pass those of the other benchmarks.

#include "bench_accounts.h"
#include "bench_statistics.h"
#include "login_burst.h"
#include "open_file_limit.h"
#include "process_figures.h"
#include "relay_client_fleet.h"
#include "relay_measurement.h"
#include "server_program.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

using bench_support::LoginBurst;
using bench_support::RelayClientFleet;
using bench_support::RelayMeasurement;

namespace {

constexpr int kClientThreadCount = 8;
constexpr qint64 kSmallRoomId = 1;
constexpr int kSmallRoomMembers = 100;
constexpr qint64 kLargeRoomId = 2;
constexpr int kLargeRoomMembers = 1000;
constexpr int kSenderCount = 10;
constexpr int kInFlightPerSender = 10;
constexpr int kMessagesPerSender = 200;
constexpr int kLoadRounds = 3;
constexpr int kLoneMessages = 200;
constexpr int kIdleConnections = 5000;
constexpr int kIdleSeconds = 3;
// In units of 1,000 bytes.
constexpr int kGoalKBPerIdleConnection = 40;
constexpr int kLoginUsers = 1000;
constexpr int kLoginRounds = 3;
constexpr int kSyncProbes = 200;
constexpr int kTimeoutMillis = 120000;
// The connection the memory baseline is taken after, and the idle ones.
constexpr int kUserCount = 1 + kIdleConnections;
// The server counts as quiet once it uses less than 5% of a core over this time.
constexpr int kQuietMillis = 400;
constexpr int kQuietTimeoutMillis = 30000;

double millisOf(qint64 nanos)
{
    return double(nanos) / 1e6;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed()
                                          : QStringLiteral("unknown");
}

void printRow(const QString &figure, const QString &value)
{
    std::printf("| %s | %s |\n", qPrintable(figure), qPrintable(value));
    std::fflush(stdout);
}

// p50 / p99 of nanosecond delays, in milliseconds.
struct Percentiles {
    double p50 = 0;
    double p99 = 0;

    static Percentiles of(std::vector<qint64> nanos)
    {
        return Percentiles{millisOf(bench_support::percentile(nanos, 0.5)),
                           millisOf(bench_support::percentile(nanos, 0.99))};
    }
    QString text() const
    {
        return QStringLiteral("%1 / %2 ms").arg(p50, 0, 'f', 2).arg(p99, 0, 'f', 2);
    }
};

// Polls until the condition holds; false when a client failed or the time ran out.
bool waitFor(const std::function<bool()> &condition, const RelayClientFleet &fleet)
{
    QDeadlineTimer deadline(kTimeoutMillis);
    while (!condition()) {
        if (deadline.hasExpired() || fleet.failedCount() > 0)
            return false;
        QThread::usleep(50);
    }
    return true;
}

// Waits until the server is quiet, as it is once it has told everybody of the logins (or the
// ends of sessions) before; at most kQuietTimeoutMillis.
void waitUntilQuiet(qint64 serverPid)
{
    QDeadlineTimer deadline(kQuietTimeoutMillis);
    double before = bench_support::cpuMillis(serverPid);
    while (!deadline.hasExpired()) {
        QThread::msleep(kQuietMillis);
        const double now = bench_support::cpuMillis(serverPid);
        if (now - before < kQuietMillis / 20.0)
            return;
        before = now;
    }
}

bool writeStorage(const QString &storageDir)
{
    if (!bench_support::writeBenchUsers(storageDir, kUserCount))
        return false;
    bench_support::writeBenchRoom(storageDir, kSmallRoomId, kSmallRoomMembers);
    bench_support::writeBenchRoom(storageDir, kLargeRoomId, kLargeRoomMembers);
    return true;
}

// Processor time of the bench, its client threads, the server and the server's main thread.
struct CpuSample {
    double benchMillis = 0;
    std::vector<double> clientThreadMillis;
    double serverMillis = 0;
    double serverMainThreadMillis = 0;

    static CpuSample take(const RelayClientFleet &fleet, qint64 serverPid)
    {
        return CpuSample{bench_support::cpuMillis(QCoreApplication::applicationPid()),
                         fleet.threadCpuMillis(), bench_support::cpuMillis(serverPid),
                         bench_support::cpuMillis(serverPid, serverPid)};
    }
};

struct LoadRound {
    double deliveriesPerSecond = 0;
    Percentiles latency;
    // Percent of one core over the round.
    double benchCpu = 0;
    double busiestClientThreadCpu = 0;
    double serverCpu = 0;
    double serverMainThreadCpu = 0;
};

// One round of the load in the room of 100; the fleet has its members logged in.
bool runLoadRound(RelayClientFleet &fleet, RelayMeasurement &measurement, qint64 serverPid,
                  LoadRound *round)
{
    constexpr int messageCount = kSenderCount * kMessagesPerSender;
    constexpr qint64 deliveryCount = qint64(messageCount) * kSmallRoomMembers;
    measurement.begin(messageCount, kSmallRoomMembers);
    const CpuSample before = CpuSample::take(fleet, serverPid);
    const qint64 startNanos = RelayMeasurement::nowNanos();
    for (int sender = 0; sender < kSenderCount; ++sender) {
        std::vector<int> indexes(kMessagesPerSender);
        std::iota(indexes.begin(), indexes.end(), sender * kMessagesPerSender);
        fleet.sendTextMessages(sender, kSmallRoomId, std::move(indexes), kInFlightPerSender);
    }
    if (!waitFor([&] { return measurement.deliveryCount() >= deliveryCount; }, fleet))
        return false;
    const double seconds = double(measurement.lastReceiptNanos() - startNanos) / 1e9;
    const double wallMillis = double(RelayMeasurement::nowNanos() - startNanos) / 1e6;
    const CpuSample after = CpuSample::take(fleet, serverPid);
    round->deliveriesPerSecond = double(deliveryCount) / seconds;
    round->latency = Percentiles::of(measurement.deliveryNanos());
    round->benchCpu = 100 * (after.benchMillis - before.benchMillis) / wallMillis;
    for (size_t i = 0; i < after.clientThreadMillis.size(); ++i) {
        round->busiestClientThreadCpu = std::max(
            round->busiestClientThreadCpu,
            100 * (after.clientThreadMillis[i] - before.clientThreadMillis[i]) / wallMillis);
    }
    round->serverCpu = 100 * (after.serverMillis - before.serverMillis) / wallMillis;
    round->serverMainThreadCpu =
        100 * (after.serverMainThreadMillis - before.serverMainThreadMillis) / wallMillis;
    return true;
}

// The time from a lone message's send until the last member has it, and until the first has
// it: the first receipt has been through every stage of the server once (read, decode, hop to
// the main thread, permission check, handler, storage, commit, hop back, encode, write); the
// rest is the fan-out to the other members and their reading.
struct LoneTimes {
    Percentiles last;
    Percentiles first;

    QString text() const
    {
        return QStringLiteral("%1 (first member %2)").arg(last.text(), first.text());
    }
};

// One message at a time from user 0 into the room, each once every member has the one before.
bool runLoneMessages(RelayClientFleet &fleet, RelayMeasurement &measurement, qint64 roomId,
                     int memberCount, LoneTimes *times)
{
    measurement.begin(kLoneMessages, memberCount);
    for (int i = 0; i < kLoneMessages; ++i) {
        fleet.sendTextMessages(0, roomId, {i}, 1);
        if (!waitFor([&] { return measurement.completedMessageCount() > i; }, fleet))
            return false;
    }
    times->last = Percentiles::of(measurement.completionNanos());
    times->first = Percentiles::of(measurement.firstReceiptNanos());
    return true;
}

struct LoneFigures {
    LoneTimes smallRoom;
    LoneTimes largeRoom;
};

// Logs in the room of 100 for the load rounds and its lone messages, then the rest of the room
// of 1,000 for its lone messages.
bool runRelay(const QString &storageDir, const QString &logPath, std::vector<LoadRound> *loadRounds,
              LoneFigures *lone, int loadRoundCount = kLoadRounds)
{
    ServerProgram server;
    if (!server.start(storageDir, logPath))
        return false;
    RelayMeasurement measurement(kClientThreadCount);
    RelayClientFleet fleet(server.port(), kClientThreadCount, &measurement);
    if (!fleet.logInMore(kSmallRoomMembers)) {
        std::fprintf(stderr, "the members of the room of %d did not log in\n", kSmallRoomMembers);
        return false;
    }
    waitUntilQuiet(server.processId());
    for (int i = 0; i < loadRoundCount; ++i) {
        LoadRound round;
        if (!runLoadRound(fleet, measurement, server.processId(), &round)) {
            std::fprintf(stderr, "load round %d did not complete (%lld deliveries)\n", i + 1,
                         static_cast<long long>(measurement.deliveryCount()));
            return false;
        }
        loadRounds->push_back(round);
    }
    if (lone == nullptr)
        return true;
    if (!runLoneMessages(fleet, measurement, kSmallRoomId, kSmallRoomMembers, &lone->smallRoom)) {
        std::fprintf(stderr, "the lone messages to %d members did not complete\n",
                     kSmallRoomMembers);
        return false;
    }
    if (!fleet.logInMore(kLargeRoomMembers - kSmallRoomMembers)) {
        std::fprintf(stderr, "the members of the room of %d did not log in\n", kLargeRoomMembers);
        return false;
    }
    waitUntilQuiet(server.processId());
    if (!runLoneMessages(fleet, measurement, kLargeRoomId, kLargeRoomMembers, &lone->largeRoom)) {
        std::fprintf(stderr, "the lone messages to %d members did not complete\n",
                     kLargeRoomMembers);
        return false;
    }
    if (fleet.refusedRequestCount() > 0) {
        std::fprintf(stderr, "%d CreateTextMessageRequest refused\n", fleet.refusedRequestCount());
        return false;
    }
    return true;
}

// The lone messages to the room of 1,000, five times over, each time with the processor time
// per message of the server (its main thread) and of the clients.
bool runLoneOnly(const QString &storageDir, const QString &logPath)
{
    ServerProgram server;
    if (!server.start(storageDir, logPath))
        return false;
    RelayMeasurement measurement(kClientThreadCount);
    RelayClientFleet fleet(server.port(), kClientThreadCount, &measurement);
    if (!fleet.logInMore(kLargeRoomMembers))
        return false;
    waitUntilQuiet(server.processId());
    for (int round = 0; round < 5; ++round) {
        const CpuSample before = CpuSample::take(fleet, server.processId());
        LoneTimes times;
        if (!runLoneMessages(fleet, measurement, kLargeRoomId, kLargeRoomMembers, &times))
            return false;
        const CpuSample after = CpuSample::take(fleet, server.processId());
        printRow(
            QStringLiteral("one message alone to %1 members, p50 / p99; processor ms per "
                           "message: server (main thread) / clients")
                .arg(kLargeRoomMembers),
            QStringLiteral("%1; %2 (%3) / %4")
                .arg(times.text())
                .arg((after.serverMillis - before.serverMillis) / kLoneMessages, 0, 'f', 2)
                .arg((after.serverMainThreadMillis - before.serverMainThreadMillis) / kLoneMessages,
                     0, 'f', 2)
                .arg((after.benchMillis - before.benchMillis) / kLoneMessages, 0, 'f', 2));
    }
    return true;
}

// What one sync costs in the folder: 4 KiB appended to a file of the bench's own and synced, as
// a commit appends to the database's write-ahead log and syncs it.
Percentiles syncCost(const QString &folder)
{
    const QByteArray path = QDir(folder).filePath(QStringLiteral("sync_probe")).toLocal8Bit();
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (descriptor < 0)
        return Percentiles();
    const QByteArray block(4096, 'x');
    std::vector<qint64> nanos;
    for (int i = 0; i < kSyncProbes; ++i) {
        const qint64 start = RelayMeasurement::nowNanos();
        if (::write(descriptor, block.constData(), size_t(block.size())) != block.size() ||
            ::fdatasync(descriptor) != 0)
            break;
        nanos.push_back(RelayMeasurement::nowNanos() - start);
    }
    ::close(descriptor);
    ::unlink(path.constData());
    return Percentiles::of(std::move(nanos));
}

// Resident memory per idle logged-in connection, in KiB; negative when the connections did not
// all log in.
double residentKiBPerIdleConnection(const QString &storageDir, const QString &logPath)
{
    ServerProgram server;
    if (!server.start(storageDir, logPath))
        return -1;
    const qint64 fileLimit = bench_support::openFileSoftLimit(server.processId());
    if (fileLimit >= 0 && fileLimit < kIdleConnections + 100)
        std::fprintf(stderr,
                     "the server's open-file limit is %lld, below %d connections and its own "
                     "files: not all can log in\n",
                     static_cast<long long>(fileLimit), kIdleConnections);
    RelayMeasurement measurement(kClientThreadCount);
    RelayClientFleet fleet(server.port(), kClientThreadCount, &measurement);
    // The first connection starts the server's worker threads; the baseline is taken after it.
    if (!fleet.logInMore(1))
        return -1;
    waitUntilQuiet(server.processId());
    const qint64 baselineKiB = bench_support::residentKiB(server.processId());
    if (!fleet.logInMore(kIdleConnections)) {
        std::fprintf(stderr, "the server took %d of %d idle connections (open-file limit %lld)\n",
                     fleet.size() - 1, kIdleConnections, static_cast<long long>(fileLimit));
        return -1;
    }
    waitUntilQuiet(server.processId());
    QThread::msleep(kIdleSeconds * 1000);
    const qint64 loadedKiB = bench_support::residentKiB(server.processId());
    return double(loadedKiB - baselineKiB) / kIdleConnections;
}

struct LoginFigures {
    std::vector<double> fresh;
    std::vector<double> resumed;
    // Processor milliseconds per login, fresh and resumed: the server's, its main thread's and
    // the clients'.
    std::vector<double> freshCpu[3];
    std::vector<double> resumedCpu[3];
    int resumedCount = 0;
    int keptTicketCount = 0;
};

LoginFigures loginRates(const QString &storageDir, const QString &logPath)
{
    LoginFigures figures;
    ServerProgram server;
    if (!server.start(storageDir, logPath))
        return figures;
    waitUntilQuiet(server.processId());
    LoginBurst burst(server.port(), kLoginUsers, server.processId());
    for (int i = 0; i < kLoginRounds; ++i) {
        const LoginBurst::Outcome first =
            burst.run(LoginBurst::Mode::Login, LoginBurst::TlsSession::NewKeepingTicket);
        figures.keptTicketCount = burst.keptTicketCount();
        const LoginBurst::Outcome second =
            burst.run(LoginBurst::Mode::Login, LoginBurst::TlsSession::ResumingKeptTicket);
        if (first.seconds < 0 || second.seconds < 0) {
            std::fprintf(stderr, "a login failed or the time ran out\n");
            return LoginFigures();
        }
        figures.fresh.push_back(kLoginUsers / first.seconds);
        figures.resumed.push_back(kLoginUsers / second.seconds);
        for (const auto &[outcome, cpu] :
             {std::pair(&first, figures.freshCpu), std::pair(&second, figures.resumedCpu)}) {
            cpu[0].push_back(outcome->serverCpuMillisEach);
            cpu[1].push_back(outcome->serverMainThreadCpuMillisEach);
            cpu[2].push_back(outcome->clientCpuMillisEach);
        }
        figures.resumedCount = second.resumedCount;
    }
    return figures;
}

// What bench_transport prints of its broadcast to 100 connections.
struct BareBroadcast {
    double deliveriesPerSecond = -1;
    int inFlight = 0;
};

// Runs bench_transport for 100 connections; a negative rate when it fails.
BareBroadcast bareTransportBroadcast()
{
    BareBroadcast broadcast;
    QProcess transport;
    transport.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    transport.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_transport"),
                    {QString::number(kSmallRoomMembers)});
    if (!transport.waitForFinished(5 * 60 * 1000) || transport.exitCode() != 0)
        return broadcast;
    static const QRegularExpression line(QStringLiteral(
        "pipelined broadcast deliveries/s: (\\d+) \\(\\d+ broadcasts, (\\d+) in flight"));
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(transport.readAll()));
    if (match.hasMatch()) {
        broadcast.deliveriesPerSecond = match.captured(1).toDouble();
        broadcast.inFlight = match.captured(2).toInt();
    }
    return broadcast;
}

// "median (each, ...)".
QString ratesText(const std::vector<double> &rates)
{
    QStringList each;
    for (const double rate : rates)
        each << QString::number(rate, 'f', 0);
    return QStringLiteral("%1 (%2)")
        .arg(bench_support::median(rates), 0, 'f', 0)
        .arg(each.join(QStringLiteral(", ")));
}

std::vector<double> ratesOf(const std::vector<LoadRound> &rounds)
{
    std::vector<double> rates;
    for (const LoadRound &round : rounds)
        rates.push_back(round.deliveriesPerSecond);
    return rates;
}

// The round of the median rate.
LoadRound medianRound(std::vector<LoadRound> rounds)
{
    std::sort(rounds.begin(), rounds.end(), [](const LoadRound &a, const LoadRound &b) {
        return a.deliveriesPerSecond < b.deliveriesPerSecond;
    });
    return rounds[rounds.size() / 2];
}

// The latency and processor rows of the round of the median rate.
void printMedianRoundRows(const std::vector<LoadRound> &rounds)
{
    const LoadRound median = medianRound(rounds);
    printRow(QStringLiteral("latency send -> receipt under that load, p50 / p99 (median round)"),
             median.latency.text());
    printRow(QStringLiteral("CPU in that round, % of one core: client process (busiest of its %1 "
                            "threads) / server (its main thread)")
                 .arg(kClientThreadCount),
             QStringLiteral("%1 (%2) / %3 (%4)")
                 .arg(median.benchCpu, 0, 'f', 0)
                 .arg(median.busiestClientThreadCpu, 0, 'f', 0)
                 .arg(median.serverCpu, 0, 'f', 0)
                 .arg(median.serverMainThreadCpu, 0, 'f', 0));
}

void printRelayRows(const std::vector<LoadRound> &rounds, const LoneFigures &disk)
{
    printRow(QStringLiteral("deliveries/s, %1 members, %2 senders x %3 in flight x %4 messages "
                            "(median of %5 rounds: each)")
                 .arg(kSmallRoomMembers)
                 .arg(kSenderCount)
                 .arg(kInFlightPerSender)
                 .arg(kMessagesPerSender)
                 .arg(kLoadRounds),
             ratesText(ratesOf(rounds)));
    printMedianRoundRows(rounds);
    for (const auto &[members, figures] : {std::pair(kSmallRoomMembers, disk.smallRoom),
                                           std::pair(kLargeRoomMembers, disk.largeRoom)})
        printRow(QStringLiteral("one message alone to %1 members, p50 / p99 (to the first member "
                                "p50 / p99)")
                     .arg(members),
                 figures.text());
}

void printCommitRows(const LoneFigures &disk, const LoneFigures &tmpfs,
                     const std::vector<double> &tmpfsRates, const Percentiles &sync)
{
    const auto printShare = [](int members, const LoneTimes &disk, const LoneTimes &tmpfs) {
        const Percentiles &onDisk = disk.last;
        const double share = onDisk.p50 - tmpfs.last.p50;
        printRow(QStringLiteral("commit's sync in a lone message to %1 members, p50 (disk - "
                                "tmpfs); beyond it (tmpfs) p50 / p99 (to the first member)")
                     .arg(members),
                 QStringLiteral("%1 ms of %2 ms (%3%); %4")
                     .arg(share, 0, 'f', 2)
                     .arg(onDisk.p50, 0, 'f', 2)
                     .arg(onDisk.p50 > 0 ? 100 * share / onDisk.p50 : 0, 0, 'f', 0)
                     .arg(tmpfs.text()));
    };
    printShare(kSmallRoomMembers, disk.smallRoom, tmpfs.smallRoom);
    printShare(kLargeRoomMembers, disk.largeRoom, tmpfs.largeRoom);
    printRow(QStringLiteral("one sync of 4 KiB appended in the storage folder, p50 / p99"),
             sync.text());
    printRow(QStringLiteral("deliveries/s of the same load on tmpfs (median of %1 rounds: each)")
                 .arg(kLoadRounds),
             ratesText(tmpfsRates));
}

void printLoginRows(const LoginFigures &logins)
{
    printRow(QStringLiteral("logins/s, %1 users, new TLS connection each (self-signed "
                            "certificate; median of %2: each)")
                 .arg(kLoginUsers)
                 .arg(kLoginRounds),
             ratesText(logins.fresh));
    printRow(QStringLiteral("logins/s, the same offering the TLS session ticket kept from the "
                            "connection before"),
             QStringLiteral("%1; resumed: %2 of %3 (tickets kept: %4)")
                 .arg(ratesText(logins.resumed))
                 .arg(logins.resumedCount)
                 .arg(kLoginUsers)
                 .arg(logins.keptTicketCount));
    const auto cpuText = [](const std::vector<double> *cpu) {
        return QStringLiteral("%1 (%2) / %3")
            .arg(bench_support::median(cpu[0]), 0, 'f', 2)
            .arg(bench_support::median(cpu[1]), 0, 'f', 2)
            .arg(bench_support::median(cpu[2]), 0, 'f', 2);
    };
    printRow(QStringLiteral("processor ms per login, new TLS connection / resuming: server (its "
                            "main thread) / client process (medians)"),
             QStringLiteral("%1; %2").arg(cpuText(logins.freshCpu), cpuText(logins.resumedCpu)));
}

// The memory row, with the goal; false when it was not measured.
bool printMemoryRow(const QString &storageDir, const QTemporaryDir &folder)
{
    const double perConnection =
        residentKiBPerIdleConnection(storageDir, folder.filePath(QStringLiteral("memory.log")));
    if (perConnection < 0)
        return false;
    const double kB = perConnection * 1.024;
    printRow(QStringLiteral("server RSS per idle logged-in connection (%1 connections)")
                 .arg(kIdleConnections),
             QStringLiteral("%1 KiB = %2 kB (goal: at most %3 kB: %4)")
                 .arg(perConnection, 0, 'f', 1)
                 .arg(kB, 0, 'f', 1)
                 .arg(kGoalKBPerIdleConnection)
                 .arg(kB <= kGoalKBPerIdleConnection ? QStringLiteral("met")
                                                     : QStringLiteral("not met")));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    bench_support::raiseOpenFileLimit();
    QCoreApplication application(argc, argv);
    std::printf("Room relay through tesmar_server_app over TLS, %d client threads, %d cores; "
                "load average at the start: %s\n",
                kClientThreadCount, QThread::idealThreadCount(), qPrintable(loadAverage()));
    std::fflush(stdout);

    QTemporaryDir diskFolder;
    const QString diskStorage = diskFolder.filePath(QStringLiteral("storage"));
    if (!diskFolder.isValid() || !writeStorage(diskStorage)) {
        std::fprintf(stderr, "cannot write the storage directory\n");
        return 1;
    }
    // One part alone, under the table's head and above the load average at its end.
    const auto runPart = [](const std::function<bool()> &part) {
        std::printf("| figure | value |\n|---|---|\n");
        const bool isMeasured = part();
        std::printf("load average at the end: %s\n", qPrintable(loadAverage()));
        return isMeasured ? 0 : 1;
    };
    const QStringList arguments = application.arguments();
    if (arguments.contains(QStringLiteral("--load-only"))) {
        return runPart([&] {
            std::vector<LoadRound> rounds;
            if (!runRelay(diskStorage, diskFolder.filePath(QStringLiteral("load.log")), &rounds,
                          nullptr, 20))
                return false;
            printRow(QStringLiteral("deliveries/s of 20 load rounds"), ratesText(ratesOf(rounds)));
            printMedianRoundRows(rounds);
            return true;
        });
    }
    if (arguments.contains(QStringLiteral("--logins-only"))) {
        return runPart([&] {
            const LoginFigures logins =
                loginRates(diskStorage, diskFolder.filePath(QStringLiteral("logins.log")));
            if (!logins.fresh.empty())
                printLoginRows(logins);
            return !logins.fresh.empty();
        });
    }
    if (arguments.contains(QStringLiteral("--memory-only")))
        return runPart([&] { return printMemoryRow(diskStorage, diskFolder); });
    QTemporaryDir tmpfsFolder(QStringLiteral("/dev/shm/bench_room_relay-XXXXXX"));
    const QString tmpfsStorage = tmpfsFolder.filePath(QStringLiteral("storage"));
    const bool hasTmpfs = tmpfsFolder.isValid() && writeStorage(tmpfsStorage);
    if (arguments.contains(QStringLiteral("--lone-only"))) {
        return runPart([&] {
            const QTemporaryDir &folder = hasTmpfs ? tmpfsFolder : diskFolder;
            return runLoneOnly(hasTmpfs ? tmpfsStorage : diskStorage,
                               folder.filePath(QStringLiteral("lone.log")));
        });
    }
    bool ok = true;
    std::printf("| figure | value |\n|---|---|\n");

    std::vector<LoadRound> loadRounds;
    LoneFigures disk;
    if (runRelay(diskStorage, diskFolder.filePath(QStringLiteral("relay.log")), &loadRounds, &disk))
        printRelayRows(loadRounds, disk);
    else
        ok = false;

    std::vector<LoadRound> tmpfsLoadRounds;
    LoneFigures tmpfs;
    if (!hasTmpfs)
        std::fprintf(stderr, "no storage on /dev/shm: the commit's share is not measured\n");
    else if (runRelay(tmpfsStorage, tmpfsFolder.filePath(QStringLiteral("relay.log")),
                      &tmpfsLoadRounds, &tmpfs))
        printCommitRows(disk, tmpfs, ratesOf(tmpfsLoadRounds), syncCost(diskStorage));
    else
        ok = false;

    if (!printMemoryRow(diskStorage, diskFolder))
        ok = false;

    const LoginFigures logins =
        loginRates(diskStorage, diskFolder.filePath(QStringLiteral("logins.log")));
    if (!logins.fresh.empty())
        printLoginRows(logins);
    else
        ok = false;

    std::printf("load average at the end: %s\n", qPrintable(loadAverage()));
    const BareBroadcast bare = bareTransportBroadcast();
    if (loadRounds.empty() || bare.deliveriesPerSecond <= 0) {
        std::printf("relay against bare transport: not measured\n");
        return 1;
    }
    const double relayRate = bench_support::median(ratesOf(loadRounds));
    // bench_transport's pipelined broadcast keeps as many events under way as the relay's load.
    std::printf("relay %.0f deliveries/s against bare transport broadcast %.0f deliveries/s "
                "(bench_transport, %d connections, %d broadcasts in flight): %.0f%% "
                "(goal: at least 70%%)\n",
                relayRate, bare.deliveriesPerSecond, kSmallRoomMembers, bare.inFlight,
                100 * relayRate / bare.deliveriesPerSecond);
    return ok ? 0 : 1;
}

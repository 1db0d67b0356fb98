// Native transport under load: transport_bench_server (a listener and a connection pool in a
// process of its own) and N TLS client connections on loopback, spread over a few client
// threads. Measures the frames per second the server moves while every client pings as fast as
// it reads the answers, the deliveries per second of a 200-byte event broadcast to all N
// connections, and the server's resident memory per idle connection.
//
// Usage: bench_transport [connection counts...] (default 100 1000) [--tls-on-main-thread]; the
// option makes the server run the TLS handshakes on its main thread, for comparison. Other
// options starting with "--" are ignored, so that scripts/bench can pass those of the other
// benchmarks.

#include "messages/connection/ping_request.h"
#include "messages/server_administration/server_health_request.h"
#include "native_frames.h"
#include "open_file_limit.h"
#include "process_figures.h"
#include "raw_tls_connection.h"
#include "tls_client_context.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace client_server_protocol;
using bench_support::frameOf;

namespace {

// Connections are dealt out to this many groups in turn, so a run with fewer connections leaves
// the later groups empty. The first group always gets the first connection.
constexpr int kClientThreadCount = 8;
constexpr int kConnectBatchSize = 50;
constexpr int kPingSeconds = 5;
constexpr int kBroadcastRounds = 50;
// The pipelined broadcast: this many under way at once, as many as the room relay benchmark's
// senders keep in flight together.
constexpr int kPipelinedBroadcasts = 2000;
constexpr int kBroadcastsInFlight = 100;
// Limits a single waitFor, not a whole run: each connection batch, each broadcast round and the
// entire pipelined phase get a fresh deadline.
constexpr int kTimeoutMillis = 120000;
// Idle clients ping this often, as real ones do, so that the server's ping timeout never
// cuts them off while many others are still connecting.
constexpr int kKeepAliveMillis = 10000;

// Shared by the main thread, which polls, and the client threads, which write; hence the atomics.
// One instance serves one runOnce, and its counts are never reset, so phases compare against a
// value taken earlier or a running total.
struct Counters {
    std::atomic<int> ready{0};
    std::atomic<int> failed{0};
    std::atomic<qint64> pongs{0};
    // Counts deliveries, not events: one broadcast to 100 connections adds 100.
    std::atomic<qint64> broadcasts{0};
    std::atomic<int> pingsOutstanding{0};
    // While true, every ping response triggers the next ping and the keep-alive timer stands
    // aside.
    std::atomic<bool> isPinging{false};
};

// One connection; lives on its group's thread.
class BenchClient : public bench_support::RawTlsConnection
{
public:
    BenchClient(quint16 port, bench_support::TlsClientContext *context, Counters *counters,
                QObject *parent)
        : RawTlsConnection(port, context, nullptr, parent)
        , m_counters(counters)
    {
    }

    void ping()
    {
        // Encoded once and then shared by the clients of all threads. C++ makes the initialisation
        // of a local static thread-safe, and afterwards the frame is only read.
        static const QByteArray frame = frameOf(PingRequest(2, 0, 0));
        m_counters->pingsOutstanding.fetch_add(1);
        send(frame);
    }

    // A health request is what sets off the broadcast. The deliveries are counted through the
    // ServerErrorEvent messages that each client receives; other message types fall through to the
    // default case.
    void requestBroadcast()
    {
        static const QByteArray frame = frameOf(ServerHealthRequest(3));
        send(frame);
    }

private:
    // The protocol handshake can only follow the TLS one. A client counts as ready when the
    // handshake response arrives, so the set-up figures cover both.
    void onEncrypted() override { send(bench_support::handshakeFrame()); }

    void onPayload(const QByteArray &payload) override
    {
        switch (bench_support::payloadType(payload)) {
        case NetworkMessageType::HandshakeResponse:
            m_counters->ready.fetch_add(1);
            break;
        case NetworkMessageType::PingResponse:
            m_counters->pongs.fetch_add(1, std::memory_order_relaxed);
            m_counters->pingsOutstanding.fetch_sub(1);
            // Answering a response with one new ping keeps the number in flight per connection
            // constant, so the load follows the server's own speed. Once the flag is cleared the
            // chains end and pingsOutstanding falls to zero.
            if (m_counters->isPinging.load(std::memory_order_relaxed))
                ping();
            break;
        case NetworkMessageType::ServerErrorEvent:
            m_counters->broadcasts.fetch_add(1, std::memory_order_relaxed);
            break;
        default:
            break;
        }
    }

    // A single failure makes a pending waitFor give up, which ends the whole run for this
    // connection count.
    void onFailed(const char *what) override
    {
        std::fprintf(stderr, "client connection failed: %s\n", what);
        m_counters->failed.fetch_add(1);
    }

    Counters *m_counters;
};

// The connections of one client thread.
class ClientGroup : public QObject
{
public:
    // Runs on the main thread, before the group is moved to its own. The context and the timer are
    // children of the group, so moveToThread takes them along.
    ClientGroup(quint16 port, Counters *counters)
        : m_port(port)
        , m_counters(counters)
        , m_context(new bench_support::TlsClientContext(this))
        , m_keepAliveTimer(this)
    {
        // A keep-alive ping sent during the ping phase would start a second chain on its
        // connection and raise the load, so it is left out then.
        connect(&m_keepAliveTimer, &QTimer::timeout, this, [this] {
            if (!m_counters->isPinging.load())
                pingAll();
        });
        m_keepAliveTimer.start(kKeepAliveMillis);
    }

    // Must run on the group's thread: a QObject belongs to the thread that creates it, and it
    // cannot have a parent living in another one. Callers therefore go through invokeMethod.
    void addClients(int count)
    {
        for (int i = 0; i < count; ++i)
            m_clients.push_back(new BenchClient(m_port, m_context, m_counters, this));
    }
    void pingAll()
    {
        for (BenchClient *client : m_clients)
            client->ping();
    }
    // Needs at least one client in the group. runOnce uses the first group, which got the very
    // first connection.
    void requestBroadcast() { m_clients.front()->requestBroadcast(); }

private:
    quint16 m_port;
    Counters *m_counters;
    bench_support::TlsClientContext *m_context;
    // Not owning: the clients are QObject children of the group and are deleted with it.
    std::vector<BenchClient *> m_clients;
    QTimer m_keepAliveTimer;
};

// Polls from the main thread about every 200 microseconds. The condition is tested before the
// deadline and the failures, so one that already holds succeeds. It may also do work of its own,
// as the pipelined broadcast does.
bool waitFor(const std::function<bool()> &condition, const Counters &counters)
{
    QDeadlineTimer deadline(kTimeoutMillis);
    while (!condition()) {
        if (deadline.hasExpired() || counters.failed.load() > 0)
            return false;
        QThread::usleep(200);
    }
    return true;
}

// Connects count clients over the groups in batches, so that the listen backlog never
// overflows.
bool connectClients(std::vector<ClientGroup *> &groups, int count, Counters &counters)
{
    int next = 0;
    // Relative to the connections already made, so calls can follow each other: with 1 ready and a
    // count of 99 the target is 100, reached in batches of 50 and 49.
    const int target = counters.ready.load() + count;
    while (counters.ready.load() < target) {
        const int batch = qMin(kConnectBatchSize, target - counters.ready.load());
        for (int i = 0; i < batch; ++i) {
            ClientGroup *group = groups.at(next++ % groups.size());
            // The group lives on another thread, so the call is queued and returns at once. The
            // pointer is captured by value because the lambda runs after this loop step has ended.
            QMetaObject::invokeMethod(group, [group] { group->addClients(1); });
        }
        const int batchTarget = counters.ready.load() + batch;
        if (!waitFor([&] { return counters.ready.load() >= batchTarget; }, counters))
            return false;
    }
    return true;
}

bool runOnce(int connectionCount, const QStringList &serverArguments)
{
    QProcess server;
    // The server's error output goes to the console, while its standard output stays readable
    // here: its first line is the port.
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationDirPath() + "/transport_bench_server",
                 serverArguments);
    if (!server.waitForStarted() || !server.waitForReadyRead(kTimeoutMillis)) {
        std::fprintf(stderr, "transport_bench_server did not start\n");
        return false;
    }
    const quint16 port = quint16(server.readLine().trimmed().toUInt());

    Counters counters;
    std::vector<std::unique_ptr<QThread>> threads;
    std::vector<ClientGroup *> groups;
    for (int i = 0; i < kClientThreadCount; ++i) {
        threads.push_back(std::make_unique<QThread>());
        // Created without a parent, since an object with a parent cannot be moved to another
        // thread.
        auto *group = new ClientGroup(port, &counters);
        group->moveToThread(threads.back().get());
        // Qt still handles deferred deletions after finished, so the group and its clients are
        // destroyed on the thread they belong to.
        QObject::connect(threads.back().get(), &QThread::finished, group, &QObject::deleteLater);
        threads.back()->start();
        groups.push_back(group);
    }
    // Has to run before every return from here on, because destroying a running QThread aborts the
    // program. The clients go first, so none is left to see the server being killed.
    const auto stopThreads = [&] {
        for (auto &thread : threads) {
            thread->quit();
            thread->wait();
        }
        server.kill();
        server.waitForFinished();
    };

    // The first connection starts the server's worker threads; the baseline is taken after it.
    bool ok = connectClients(groups, 1, counters);
    QThread::msleep(500);
    const qint64 baselineKiB = bench_support::residentKiB(server.processId());
    // On Linux the id of the main thread equals the process id, hence the same value twice.
    const double mainThreadMillisBefore =
        bench_support::cpuMillis(server.processId(), server.processId());
    QElapsedTimer connectTimer;
    connectTimer.start();
    ok = ok && connectClients(groups, connectionCount - 1, counters);
    const double connectSeconds = connectTimer.nsecsElapsed() / 1e9;
    const double mainThreadMillis =
        bench_support::cpuMillis(server.processId(), server.processId()) - mainThreadMillisBefore;
    QThread::msleep(1000);
    const qint64 loadedKiB = bench_support::residentKiB(server.processId());
    if (!ok) {
        std::fprintf(stderr, "connecting %d clients failed\n", connectionCount);
        stopThreads();
        return false;
    }

    // Set before the first pings go out; otherwise an early response could find it false and end
    // its chain.
    counters.isPinging.store(true);
    for (ClientGroup *group : groups)
        QMetaObject::invokeMethod(group, [group] { group->pingAll(); });
    // The first second lets the load build up and is not measured.
    QThread::msleep(1000);
    const qint64 pongsBefore = counters.pongs.load();
    QElapsedTimer pingTimer;
    pingTimer.start();
    QThread::msleep(kPingSeconds * 1000);
    const qint64 pongs = counters.pongs.load() - pongsBefore;
    const double pingSeconds = pingTimer.nsecsElapsed() / 1e9;
    counters.isPinging.store(false);
    // Waits for the last responses, so that no ping traffic overlaps the broadcast timing.
    ok = waitFor([&] { return counters.pingsOutstanding.load() == 0; }, counters);

    QElapsedTimer broadcastTimer;
    broadcastTimer.start();
    for (int round = 1; ok && round <= kBroadcastRounds; ++round) {
        ClientGroup *group = groups.front();
        QMetaObject::invokeMethod(group, [group] { group->requestBroadcast(); });
        // A running total: with 100 connections, round 3 waits for 300 deliveries. The next round
        // starts only after that.
        const qint64 expected = qint64(round) * connectionCount;
        ok = waitFor([&] { return counters.broadcasts.load() >= expected; }, counters);
    }
    const double broadcastSeconds = broadcastTimer.nsecsElapsed() / 1e9;

    // The same broadcast with many under way: what the transport moves when it is not waiting.
    const qint64 deliveriesBefore = counters.broadcasts.load();
    QElapsedTimer pipelinedTimer;
    pipelinedTimer.start();
    int requested = 0;
    ok = ok && waitFor(
                   [&] {
                       const qint64 delivered = counters.broadcasts.load() - deliveriesBefore;
                       // Whole broadcasts' worth of deliveries: 250 deliveries to 100 connections
                       // count as 2, so up to 102 may have been requested. Each poll tops the
                       // requests up, which is why the requested count lives outside the lambda.
                       const qint64 completed = delivered / connectionCount;
                       for (; requested < kPipelinedBroadcasts &&
                              requested - completed < kBroadcastsInFlight;
                            ++requested) {
                           ClientGroup *group = groups.front();
                           QMetaObject::invokeMethod(group, [group] { group->requestBroadcast(); });
                       }
                       return delivered >= qint64(kPipelinedBroadcasts) * connectionCount;
                   },
                   counters);
    const double pipelinedSeconds = pipelinedTimer.nsecsElapsed() / 1e9;
    stopThreads();
    if (!ok) {
        std::fprintf(stderr, "the ping or broadcast phase did not complete\n");
        return false;
    }

    std::printf("N=%d connections\n", connectionCount);
    std::printf("  connections set up (TLS and handshake): %.0f/s\n",
                (connectionCount - 1) / connectSeconds);
    // Milliseconds of CPU time divided by 10 and by the seconds elapsed give a percentage: 1500 ms
    // in 2 s is 75.
    std::printf("  server main thread during set-up: %.0f%% busy, %.3f ms per connection\n",
                mainThreadMillis / 10 / connectSeconds, mainThreadMillis / (connectionCount - 1));
    // A round trip is two frames, one into the server and one out of it.
    std::printf("  frames/s through the server while pinging: %.0f (%.0f round trips/s)\n",
                2 * pongs / pingSeconds, pongs / pingSeconds);
    std::printf("  broadcast deliveries/s: %.0f (%d rounds, %.2f ms per round to all %d)\n",
                double(kBroadcastRounds) * connectionCount / broadcastSeconds, kBroadcastRounds,
                broadcastSeconds * 1000 / kBroadcastRounds, connectionCount);
    std::printf(
        "  pipelined broadcast deliveries/s: %.0f (%d broadcasts, %d in flight, to all %d)\n",
        double(kPipelinedBroadcasts) * connectionCount / pipelinedSeconds, kPipelinedBroadcasts,
        kBroadcastsInFlight, connectionCount);
    // The baseline already contains one connection, so the growth is divided by the remaining
    // ones.
    std::printf("  server resident memory per idle connection: %.1f KiB (%lld KiB for %d)\n",
                double(loadedKiB - baselineKiB) / (connectionCount - 1),
                static_cast<long long>(loadedKiB - baselineKiB), connectionCount - 1);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Done before any server is started, because a child process inherits its parent's limits.
    bench_support::raiseOpenFileLimit();
    QCoreApplication application(argc, argv);
    QList<int> counts;
    QStringList serverArguments;
    for (const QString &argument : application.arguments().mid(1)) {
        if (argument == QLatin1String("--tls-on-main-thread"))
            serverArguments.append(argument);
        else if (!argument.startsWith(QLatin1String("--")) && argument.toInt() > 1)
            counts.append(argument.toInt());
    }
    if (counts.isEmpty())
        counts = {100, 1000};
    bool ok = true;
    for (int count : counts)
        ok = runOnce(count, serverArguments) && ok;
    return ok ? 0 : 1;
}

// Intercom audio relay under load: 50 sessions in one room on loopback, 5 of them talking and
// the 45 others listening. Each talker sends frames at the given rate (50 per second is a
// real client's); the benchmark reports the datagrams relayed per second, the datagrams lost
// and the relay's added latency (p50 and p99 of the time from a talker's send to a listener's
// receipt, both on this machine's clock).

#include "aes_crypt.h"
#include "bench_statistics.h"
#include "messages/real_time/audio_frame_event.h"
#include "messages/real_time/transmit_audio_frame_command.h"
#include "udp_datagram_processor.h"
#include "util/random_util.h"
#include "values/arg_list.h"
#include "wire/network_message.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using client_server_protocol::AudioFrameEvent;
using client_server_protocol::NetworkMessage;
using client_server_protocol::TransmitAudioFrameCommand;

namespace {

constexpr int kSessionCount = 50;
constexpr int kTalkerCount = 5;
constexpr qint64 kRoomId = 1;
constexpr int kFrameBytes = 160;
constexpr auto kRunTime = std::chrono::seconds(4);

using Clock = std::chrono::steady_clock;

// Talkers and listeners are threads of this one process, so their readings of the steady clock can
// be subtracted directly.
qint64 nowNanos()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// Plain data that gets copied into the room's vector. It does not close its socket; the Room does.
struct Session {
    qint64 userId = 0;
    QByteArray userSessionId;
    QByteArray udpCryptKey;
    int socket = -1;
};

// The relay with its sessions and a socket per session.
class Room
{
public:
    // Blocks in a local event loop until the processor reports its port, then sets up all
    // sessions. A failed start leaves the port at 0, which callers must check through isListening.
    Room()
        : m_processor(std::make_unique<UdpDatagramProcessor>(nullptr))
    {
        QEventLoop loop;
        // The loop is the context object, so the connection ends with it and a later signal cannot
        // reach the captured locals.
        QObject::connect(m_processor.get(), &UdpDatagramProcessor::udpListenerRestarted, &loop,
                         [&](quint16 port, bool isListening) {
                             m_port = isListening ? port : 0;
                             loop.quit();
                         });
        m_processor->restartUdpListener(0);
        loop.exec();

        QList<UserToRoomRelation> memberships;
        for (int i = 0; i < kSessionCount; ++i) {
            Session session;
            session.userId = i + 1;
            session.userSessionId = generateRandomBytes(32);
            session.udpCryptKey = AesCrypt::generateKey();
            // Non-blocking, because the readers call recv until it fails; a blocking socket would
            // hang them there once it is empty.
            session.socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
            // Port 0 gives each socket a free port of its own, so every session has a different
            // address.
            sockaddr_in local = loopback(0);
            ::bind(session.socket, reinterpret_cast<sockaddr *>(&local), sizeof(local));
            // 4 MiB, so that bursts wait in the socket instead of being dropped while a reader is
            // busy. The kernel may grant less.
            const int bufferBytes = 4 << 20;
            ::setsockopt(session.socket, SOL_SOCKET, SO_RCVBUF, &bufferBytes, sizeof(bufferBytes));
            m_processor->createUdpConnection(
                session.userId, session.userSessionId,
                client_server_protocol::userSessionIdHash(session.userSessionId));
            m_processor->setUdpCryptKey(session.userSessionId, session.udpCryptKey);
            // The talkers are the first five sessions. talk and ListenerThreads rely on this
            // order: listeners start at index kTalkerCount.
            const bool isTalker = i < kTalkerCount;
            m_processor->setUserIntercomSummary(
                session.userSessionId,
                UserIntercomSummary(session.userId, isTalker ? QList<qint64>() : QList{kRoomId},
                                    isTalker ? QList{kRoomId} : QList<qint64>(), {}, {}));
            memberships.append(
                UserToRoomRelation(session.userId, kRoomId, UserToRoomRelationProperties()));
            m_sessions.push_back(session);
        }
        m_processor->setUserToRoomRelations(UserToRoomRelationSet(memberships));
    }

    ~Room()
    {
        for (const Session &session : m_sessions)
            ::close(session.socket);
    }

    bool isListening() const { return m_port != 0; }
    // Listeners keeps pointers to these elements, so the vector must not change after construction
    // and the Room must outlive its readers.
    const std::vector<Session> &sessions() const { return m_sessions; }

    // [hash, the inner list [session id, message] under the session's key].
    static QByteArray datagram(AesCrypt &cipher, const Session &session,
                               const NetworkMessage &message)
    {
        ArgList inner;
        inner.appendByteArray(session.userSessionId);
        inner.appendByteArray(message.toByteArray(false));
        ArgList outer;
        // The hash stays outside the encrypted part, because it has to name the session whose key
        // opens the rest.
        outer.appendByteArray(client_server_protocol::userSessionIdHash(session.userSessionId));
        outer.appendByteArray(cipher.encrypt(inner.toByteArray(), session.udpCryptKey));
        return outer.toByteArray();
    }

    // Sends from the session's own socket, so the source address is that session's. The result of
    // sendto is not reported, and a datagram that was not sent ends up in the lost count.
    void send(const Session &session, const QByteArray &datagram) const
    {
        const sockaddr_in relay = loopback(m_port);
        ::sendto(session.socket, datagram.constData(), size_t(datagram.size()), 0,
                 reinterpret_cast<const sockaddr *>(&relay), sizeof(relay));
    }

private:
    static sockaddr_in loopback(quint16 port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    std::unique_ptr<UdpDatagramProcessor> m_processor;
    quint16 m_port = 0;
    std::vector<Session> m_sessions;
};

// Reads the listeners' sockets until stopped: counts the frames and keeps the latency of each.
class Listeners
{
public:
    // The listening sessions from first to end.
    Listeners(const Room &room, std::size_t first, std::size_t end)
        : m_room(room)
    {
        // Matches the setting of the ciphers that talk and warmUp use for sending.
        m_cipher.setPaddingEnabled(false);
        for (std::size_t i = first; i < end; ++i) {
            // The two vectors run in parallel: entry i of the polls belongs to entry i of the
            // sessions, which supplies the key.
            m_polls.push_back({room.sessions()[i].socket, POLLIN, 0});
            m_sessions.push_back(&room.sessions()[i]);
        }
    }

    void run(const std::atomic<bool> &stop)
    {
        char buffer[65536];
        while (!stop.load(std::memory_order_relaxed)) {
            // The 20 ms limit bounds how long a quiet reader takes to notice the stop flag.
            // Timeouts and errors both lead back to that check.
            if (::poll(m_polls.data(), m_polls.size(), 20) <= 0)
                continue;
            for (std::size_t i = 0; i < m_polls.size(); ++i) {
                if ((m_polls[i].revents & POLLIN) == 0)
                    continue;
                const Session &session = *m_sessions[i];
                // Empties the socket before moving on; on a non-blocking socket recv returns -1
                // when nothing is left.
                for (;;) {
                    const ssize_t size = ::recv(m_polls[i].fd, buffer, sizeof(buffer), 0);
                    if (size <= 0)
                        break;
                    // Taken before decryption, so the time spent decoding here does not count as
                    // latency.
                    const qint64 receivedNanos = nowNanos();
                    // fromRawData does not copy, and the next recv overwrites the buffer, so the
                    // array is valid only during this call.
                    read(session, QByteArray::fromRawData(buffer, qsizetype(size)), receivedNanos);
                }
            }
        }
    }

    // Atomic because warmUp asks while the threads are still reading. The two getters below return
    // plain members and may be used only after the threads have been joined.
    qint64 frames() const { return m_frames.load(std::memory_order_relaxed); }
    qint64 undecodable() const { return m_undecodable; }
    const std::vector<qint64> &latencies() const { return m_latencies; }

private:
    void read(const Session &session, const QByteArray &datagram, qint64 receivedNanos)
    {
        ArgList inner;
        QByteArray userSessionId;
        QByteArray message;
        // What a listener receives is the encrypted list itself, without the outer hash that
        // Room::datagram adds. The session id inside must be the receiver's own.
        if (!ArgList::fromByteArray(m_cipher.decrypt(datagram, session.udpCryptKey), &inner) ||
            !inner.getByteArray(0, &userSessionId) || userSessionId != session.userSessionId ||
            !inner.getByteArray(1, &message)) {
            ++m_undecodable;
            return;
        }
        const auto event = NetworkMessage::createFromByteArray(message);
        const auto *audio = dynamic_cast<const AudioFrameEvent *>(event.get());
        // The cast also gives null when no message could be created. The size check guarantees
        // that the eight bytes of the time stamp are there to copy.
        if (audio == nullptr || audio->serializedAudioFrame().size() != kFrameBytes) {
            ++m_undecodable;
            return;
        }
        qint64 sentNanos = 0;
        // Copied bytewise, as the data need not be aligned for a qint64. The sender is the same
        // process, so the byte order agrees.
        std::memcpy(&sentNanos, audio->serializedAudioFrame().constData(), sizeof(sentNanos));
        m_frames.fetch_add(1, std::memory_order_relaxed);
        if (sentNanos != 0)
            m_latencies.push_back(receivedNanos - sentNanos);
    }

    const Room &m_room;
    AesCrypt m_cipher;
    std::vector<pollfd> m_polls;
    std::vector<const Session *> m_sessions;
    std::atomic<qint64> m_frames{0};
    qint64 m_undecodable = 0;
    std::vector<qint64> m_latencies;
};

// The listeners spread over a few reading threads, so that reading is not what limits the
// relay.
class ListenerThreads
{
public:
    static constexpr std::size_t threadCount = 5;

    explicit ListenerThreads(const Room &room)
    {
        const std::size_t listenerCount = room.sessions().size() - kTalkerCount;
        // Multiplying before dividing makes the ranges adjoin without gaps, even for uneven
        // counts. With 45 listeners and 5 threads they are 5 to 14, 14 to 23 and so on up to 50,
        // the end excluded.
        for (std::size_t t = 0; t < threadCount; ++t)
            m_listeners.push_back(
                std::make_unique<Listeners>(room, kTalkerCount + listenerCount * t / threadCount,
                                            kTalkerCount + listenerCount * (t + 1) / threadCount));
        // Each thread gets a raw pointer to an object held by unique_ptr, whose address stays the
        // same when the vector grows.
        for (const auto &listeners : m_listeners)
            m_threads.emplace_back([this, reading = listeners.get()] { reading->run(m_stop); });
    }

    ~ListenerThreads() { stop(); }

    // May be called repeatedly: joined threads are skipped, so the destructor can follow an
    // explicit stop. The joins also make the readers' plain members visible to the caller.
    void stop()
    {
        m_stop = true;
        for (std::thread &thread : m_threads)
            if (thread.joinable())
                thread.join();
    }

    qint64 frames() const
    {
        qint64 total = 0;
        for (const auto &listeners : m_listeners)
            total += listeners->frames();
        return total;
    }

    qint64 undecodable() const
    {
        qint64 total = 0;
        for (const auto &listeners : m_listeners)
            total += listeners->undecodable();
        return total;
    }

    // After stop.
    std::vector<qint64> latencies() const
    {
        std::vector<qint64> all;
        for (const auto &listeners : m_listeners)
            all.insert(all.end(), listeners->latencies().begin(), listeners->latencies().end());
        return all;
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::unique_ptr<Listeners>> m_listeners;
    std::vector<std::thread> m_threads;
};

// The five talkers, each sending framesPerSecond frames, staggered over the interval; a frame
// carries its send time in its first bytes. The first frames (time 0) only wake the relay up.
qint64 talk(const Room &room, int framesPerSecond, Clock::duration runTime)
{
    std::vector<std::unique_ptr<AesCrypt>> ciphers;
    for (int i = 0; i < kTalkerCount; ++i) {
        ciphers.push_back(std::make_unique<AesCrypt>());
        ciphers.back()->setPaddingEnabled(false);
    }
    // At 50 frames per second this is 20 ms, and the five talkers are 4 ms apart.
    const auto interval = std::chrono::nanoseconds(1000000000LL / framesPerSecond);
    const auto start = Clock::now();
    qint64 sent = 0;
    for (qint64 tick = 0;; ++tick) {
        for (int i = 0; i < kTalkerCount; ++i) {
            // Computed from the start and not from the previous send, so delays do not add up.
            // When sending falls behind, sleep_until returns at once until the schedule is met
            // again.
            const auto due = start + interval * tick + interval * i / kTalkerCount;
            // The schedule ends the run, not the clock, so the number sent is fixed: 100 ms at 50
            // per second gives 5 ticks of 5 frames, 25 in all.
            if (due - start >= runTime)
                return sent;
            std::this_thread::sleep_until(due);
            QByteArray frame(kFrameBytes, 'f');
            // Stamped before encryption, so the measured latency includes building and sending the
            // datagram.
            const qint64 sentNanos = nowNanos();
            std::memcpy(frame.data(), &sentNanos, sizeof(sentNanos));
            room.send(room.sessions()[std::size_t(i)],
                      Room::datagram(*ciphers[std::size_t(i)], room.sessions()[std::size_t(i)],
                                     TransmitAudioFrameCommand(frame)));
            ++sent;
        }
    }
}

// Every session tells the relay its address; then each talker's frames must reach every
// listener.
bool warmUp(Room &room)
{
    AesCrypt cipher;
    cipher.setPaddingEnabled(false);
    for (const Session &session : room.sessions())
        room.send(session, Room::datagram(cipher, session, AudioFrameEvent(0, 0, "hello")));
    ListenerThreads listeners(room);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    // The threshold is a total over all listeners, 5 × 45 = 225 frames. One call of talk sends 25
    // frames, which makes 1125 deliveries if none is lost, so a single pass can be enough.
    while (Clock::now() < deadline &&
           listeners.frames() < kTalkerCount * (kSessionCount - kTalkerCount))
        talk(room, 50, std::chrono::milliseconds(100));
    // Frames still on their way belong to no run.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The readers must have stopped before the sockets are drained here, so that leftovers are
    // discarded and not counted in the first run.
    listeners.stop();
    char buffer[65536];
    for (const Session &session : room.sessions())
        while (::recv(session.socket, buffer, sizeof(buffer), 0) > 0) {
        }
    return listeners.frames() >= kTalkerCount * (kSessionCount - kTalkerCount);
}

void UdpRelayOneRoom(benchmark::State &state)
{
    const int framesPerSecond = int(state.range(0));
    // Built and warmed up outside the timed loop, once per frame rate. It is declared before the
    // listeners that refer to it, so it is destroyed after them.
    Room room;
    if (!room.isListening() || !warmUp(room)) {
        state.SkipWithError("the relay did not start");
        return;
    }
    for (auto _ : state) {
        ListenerThreads listeners(room);
        const auto start = Clock::now();
        const qint64 sent = talk(room, framesPerSecond, kRunTime);
        // Late datagrams still count.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        listeners.stop();
        // Includes the 200 ms wait and the joining of the readers, so the relayed rate comes out
        // slightly below the rate during sending.
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Required by UseManualTime, which reports this value instead of the library's own
        // measurement.
        state.SetIterationTime(seconds);
        // Every frame should reach all 45 listeners: 1000 frames sent make 45000 expected.
        // Undecodable datagrams are not counted as frames, so they appear as lost too.
        const qint64 expected = sent * (kSessionCount - kTalkerCount);
        state.counters["relayed/s"] = double(listeners.frames()) / seconds;
        state.counters["lost"] = double(expected - listeners.frames());
        state.counters["undecodable"] = double(listeners.undecodable());
        std::vector<qint64> latencies = listeners.latencies();
        state.counters["p50_us"] = double(bench_support::percentile(latencies, 0.5)) / 1000;
        state.counters["p99_us"] = double(bench_support::percentile(latencies, 0.99)) / 1000;
    }
}
// Frames per second of each talker: a real client's 50, then more until the relay saturates.
BENCHMARK(UdpRelayOneRoom)
    ->Arg(50)
    ->Arg(400)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char *argv[])
{
    // Has to exist before the benchmarks run, because Room waits in a Qt event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

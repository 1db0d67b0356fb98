#pragma once

#include <QByteArray>

#include <openssl/ssl.h>

#include <atomic>
#include <memory>
#include <vector>

class QThread;

namespace bench_support {

class LoginClientGroup;

// A burst of short connections to a listening server program: one per user (the users of
// bench_accounts.h), spread over client threads with a bounded number in flight on each. A
// connection ends after its TLS handshake (Mode::BareTls), or after the protocol handshake and a
// successful login (Mode::Login).
class LoginBurst
{
public:
    enum class Mode { BareTls, Login };
    // A new TLS session each time; the same keeping the session ticket the server sends (after
    // a login only: the ticket comes after the TLS handshake), one per user; or offering the
    // user's kept ticket, to resume that session.
    enum class TlsSession { New, NewKeepingTicket, ResumingKeptTicket };

    struct Outcome {
        // Until every connection was done; negative when one failed or the time ran out.
        double seconds = -1;
        // Connections whose TLS session was resumed.
        int resumedCount = 0;
        // Processor time (user and system) per connection meanwhile, in milliseconds: of the
        // server program (and of its main thread), when its process id was given, and of this
        // process, whose client threads share the machine with it. Negative when not known.
        double serverCpuMillisEach = -1;
        double serverMainThreadCpuMillisEach = -1;
        double clientCpuMillisEach = -1;
    };

    static constexpr int clientThreadCount = 8;
    // Connections in flight per client thread; all of them together stay below the listen
    // backlog and the server's limit of connections waiting for their login.
    static constexpr int inFlightPerThread = 6;
    static constexpr int timeoutMillis = 120000;

    // serverProcessId, when not 0, is that of the server program, whose processor time is
    // then measured.
    LoginBurst(quint16 port, int userCount, qint64 serverProcessId = 0);
    ~LoginBurst();
    LoginBurst(const LoginBurst &) = delete;
    LoginBurst &operator=(const LoginBurst &) = delete;

    int userCount() const { return m_userCount; }
    // Blocks until every connection is done.
    Outcome run(Mode mode, TlsSession tlsSession = TlsSession::New);
    // The tickets kept by the last run with TlsSession::NewKeepingTicket.
    int keptTicketCount() const;

    struct Counters {
        std::atomic<int> done{0};
        std::atomic<int> failed{0};
        std::atomic<int> resumed{0};
    };

private:
    int m_userCount;
    qint64 m_serverProcessId;
    Counters m_counters;
    // By user: the resumable TLS session kept; each is written by the thread of its user's
    // connection only.
    std::vector<std::shared_ptr<SSL_SESSION>> m_tickets;
    std::vector<std::unique_ptr<QThread>> m_threads;
    std::vector<LoginClientGroup *> m_groups;
};

} // namespace bench_support
